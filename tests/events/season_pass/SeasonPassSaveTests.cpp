/*
 * Pins down how a season's values are stored: under which keys, and with which defaults. The first
 * test writes through the save's accessors and looks the keys up directly in the user prefs, so
 * the two sides check each other. The second puts values into one season and reads another, which
 * must still show its defaults.
 */
#include "app/prefs/IUserPrefs.h"
#include "missions/SeasonTest.h"

namespace Events::SeasonPass {
namespace {

using SeasonPassSaveTest = ::Testing::SeasonTest;

TEST_F(SeasonPassSaveTest, EachValueHasAKeyOfItsOwnThatBeginsWithTheEvent) {
    Register("s7");
    const SeasonPassSave& save = *Save();
    struct Case {
        // The write is kept as a function so that it runs inside the loop, after the check that
        // its key is still absent.
        std::function<void()> write;
        const char* key;
    };
    // The keys are spelled out in full because stored values are found by this exact text; after a
    // change to one, a value already saved under the old key would no longer be read.
    const std::vector<Case> cases{
        {[&] { save.GetMissionCurrency().Set(5); }, "event_s7_mission_currency"},
        {[&] { save.GetSeasonPassBegan().Set(true); }, "event_s7_is_began"},
        {[&] { save.GetVisitStreak().Set(2); }, "event_s7_visit_streak"},
        {[&] { save.GetLastVisitedDay().Set(9); }, "event_s7_last_visited_day"},
        {[&] { save.GetDailyChestClaimed("day_3").Set(true); }, "event_s7_daily_chest_day_3_claimed"},
        {[&] { save.GetSeasonPassItemClaimed(1).Set(true); }, "event_s7_season_pass_1_claimed"},
        {[&] { save.GetPremiumSeasonPassItemClaimed(4).Set(true); }, "event_s7_season_pass_premium_4_claimed"},
        {[&] { save.GetSavedMissions(MissionType::Seasonly).Set({}); }, "event_s7_Seasonly_mission_ids"},
        {[&] { save.GetMissionsEndTimeEpoch(MissionType::Weekly).Set(1); }, "event_s7_Weekly_duration"},
        {[&] { save.GetMissionTypesRound(MissionType::Daily).Set(2); }, "event_s7_Daily_round"},
        {[&] { save.GetMissionState("win_matches", Difficulty::Hard, MissionType::Weekly).Set(MissionState::Claimed); },
         "event_s7_missionType_Weekly_mission_win_matches_difficulty_Hard_state"},
        {[&] { save.GetMissionProgress("win_matches", Difficulty::Extreme, MissionType::Daily).Set(3); },
         "event_s7_missionType_Daily_mission_win_matches_difficulty_Extreme_progress"},
        {[&] { save.GetMissionOverridenTarget("deal_damage", Difficulty::Easy, MissionType::Seasonly).Set(40); },
         "event_s7_missionType_Seasonly_mission_deal_damage_difficulty_Easy_overriden_target"},
    };
    const Ref<Utils::UserPrefs::IUserPrefs> prefs = Get<Utils::UserPrefs::IUserPrefs>();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        // All cases write to the same prefs, so this also fails if an earlier case has already
        // used the key.
        EXPECT_FALSE(prefs->Has(each.key));
        each.write();
        EXPECT_TRUE(prefs->Has(each.key));
    }
}

TEST_F(SeasonPassSaveTest, ANewSeasonStartsFromTheDefaultsAndSeasonsShareNothing) {
    Register("s1", Levels({100}), ActivationType::Expired);
    Register("s2");
    const Ref<SeasonPassSave> old = Service()->GetSave("s1");
    old->GetMissionCurrency().Set(80);
    old->GetMissionState("win_matches", Difficulty::Easy, MissionType::Daily).Set(MissionState::Claimed);

    const SeasonPassSave& save = *Service()->GetSave("s2");
    EXPECT_EQ(save.GetMissionCurrency().Get(), 0);
    // The streak starts at -1 because it doubles as the index of the newest visit chest: the first
    // visit brings it to 0, which opens chest 0.
    EXPECT_EQ(save.GetVisitStreak().Get(), -1);
    EXPECT_EQ(save.GetMissionTypesRound(MissionType::Daily).Get(), 1);
    EXPECT_EQ(save.GetMissionsEndTimeEpoch(MissionType::Daily).Get(), 0);
    // Has tells a set that was never saved from one saved with no missions in it.
    EXPECT_FALSE(save.GetSavedMissions(MissionType::Daily).Has());
    EXPECT_EQ(save.GetMissionState("win_matches", Difficulty::Easy, MissionType::Daily).Get(),
              MissionState::InProgress);
    // -1 stands for no override, so the mission keeps the target it would have anyway.
    EXPECT_EQ(save.GetMissionOverridenTarget("win_matches", Difficulty::Easy, MissionType::Daily).Get(), -1);
    EXPECT_FALSE(Service()->IsDailyChestClaimable());
}

} // namespace
} // namespace Events::SeasonPass
