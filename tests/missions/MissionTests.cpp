/*
 * Tests the mission rules without their lists: what each kind counts, how progress turns into
 * completion and a claim into points, and what survives in the save. The fixture opens a season,
 * HandOut deals a mission, and events published on the bus or real grants and upgrades make it
 * count. State is then read from the mission, from the service's points or from the save. Tests
 * that need a mission rebuilt from its saved values write the save and populate the list again.
 */
#include "app/events/IEventBus.h"
#include "app/events/MissionEvents.h"
#include "app/shell/saves/PlayerSave.h"
#include "combat/gear/GearUtility.h"
#include "missions/MissionCapabilities.h"
#include "missions/SeasonTest.h"
#include "progression/round_end/MatchOutcomeService.h"

namespace Missions {
namespace {

using namespace App::MissionEvents;
using ::testing::ElementsAre;

class MissionTest : public ::Testing::SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        OpenSeason();
    }

    template <class Message>
    static void Publish(const Message& message) {
        Get<IEventBus>()->Publish(message);
    }

    static Combat::GearSave& Gear() { return *Get<Combat::GearSave>(); }
    // Refers to the database's own entry, so its address can be put into an upgrade event.
    static const Combat::GearData& GearData(std::string_view id) {
        return Assets::Get<Combat::GearDatabase>().GetGear(id);
    }
};

TEST_F(MissionTest, EveryKindCountsWhatItIsAbout) {
    Gear().AddGearCopies("frying_pan", 1);
    const Combat::GearData& bat = GearData("trusty_bat");
    Gear().EquipGear(bat);
    struct Case {
        std::string mission;
        std::function<void()> play;
        float counted;
    };
    const Game::DamageInfo hit{.DamagePoints = 40};
    // The cases that count 0 are near misses: a match not won, gear owned but not worn, another
    // chest or another card. "Trusty_Bat" counting 4 for the bat's mission shows that letter case
    // in an id makes no difference.
    const std::vector<Case> cases{
        {"win_matches", [] { Publish(GameCompletedMissionEvent{App::GameResult::Win}); }, 1},
        {"win_matches", [] { Publish(GameCompletedMissionEvent{App::GameResult::Lose}); }, 0},
        {"win_matches", [] { Publish(GameCompletedMissionEvent{App::GameResult::GiveUp}); }, 0},
        {"win_matches", [] { Publish(GameCompletedMissionEvent{}); }, 0},
        {"smash_opponents", [] { Publish(SmashOpponentMissionEvent{}); }, 1},
        {"deal_damage", [&] { Publish(DealDamageOpponentMissionEvent{hit}); }, 40},
        // The bat is worn, the pan is not.
        {"win_with_bat", [] { Publish(GameCompletedMissionEvent{App::GameResult::Win}); }, 1},
        {"win_with_pan", [] { Publish(GameCompletedMissionEvent{App::GameResult::Win}); }, 0},
        {"smash_with_bat", [] { Publish(SmashOpponentMissionEvent{}); }, 1},
        {"damage_with_pan", [&] { Publish(DealDamageOpponentMissionEvent{hit}); }, 0},
        // Granted for real: the chest's cards count as cards too.
        {"open_chests", [] { Grant(R"({"kind": "Chest", "ChestData": "chest_silver"})"); }, 1},
        {"open_wooden_chests", [] { Grant(R"({"kind": "Chest", "ChestData": "chest_silver"})"); }, 0},
        {"open_wooden_chests", [] { Grant(R"({"kind": "Chest", "ChestData": "chest_wood"})"); }, 1},
        {"collect_cards", [] { Grant(R"({"kind": "Gear", "Gear": "lucky_tee", "Amount": 3})"); }, 3},
        {"collect_bat_cards", [] { Grant(R"({"kind": "Gear", "Gear": "lucky_tee", "Amount": 3})"); }, 0},
        {"collect_bat_cards", [] { Grant(R"({"kind": "Gear", "Gear": "trusty_bat", "Amount": 2})"); }, 2},
        {"collect_bat_cards", [] { Publish(CollectCardMissionEvent{"Trusty_Bat", 4}); }, 4},
        {"upgrade_gear", [&] { Publish(GearUpgradeMissionEvent{&bat}); }, 1},
        {"upgrade_bat", [] { Publish(GearUpgradeMissionEvent{&GearData("frying_pan")}); }, 0},
        {"play_challenges", [] { Publish(ChallengeGamePlayed{}); }, 1},
        {"win_challenges", [] { Publish(ChallengeGamePlayed{}); }, 0},
        {"win_challenges", [] { Publish(ChallengeGameWon{}); }, 1},
        {"spin_lucky_spin", [] { Publish(LuckySpinSpinned{}); }, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.mission);
        // Progress stops at the target, so the hardest difficulty leaves room for amounts such as
        // 40 damage. Dealing a mission also resets its saved progress, so a repeated id starts
        // from 0 again.
        const Ref<MissionBase> mission = HandOut(each.mission, Difficulty::Extreme);
        each.play();
        EXPECT_EQ(mission->CurrentValue(), each.counted);
    }
}

TEST_F(MissionTest, AnUpgradeInTheGearScreenCountsOnce) {
    const Ref<MissionBase> mission = HandOut("upgrade_bat", Difficulty::Hard);
    const Combat::GearData& bat = GearData("trusty_bat");
    // Exactly the copies that this upgrade costs, and far more gold than needed, so the price
    // cannot be what stops it.
    Gear().AddGearCopies(bat.Id, bat.Tier->UpdgradeCosts.at(1).CopiesCost);
    SetBalance("gold", 1e6F);
    ASSERT_TRUE(Get<Combat::GearUtility>()->TryUpgrade(bat));
    // The test publishes no event itself; the one counted comes from the upgrade.
    EXPECT_EQ(mission->CurrentValue(), 1);
}

TEST_F(MissionTest, ProgressStaysWithinItsTargetAndCompletesThere) {
    const Ref<MissionBase> mission = HandOut("collect_cards", Difficulty::Easy);
    std::vector<std::string> heard;
    mission->OnMissionProgressChanged.Subscribe(mission, [&](MissionBase&) { heard.push_back("progress"); });
    mission->OnMissionCompleted.Subscribe(mission, [&](MissionBase&) { heard.push_back("completed"); });

    // The target is 5. Adding -3 stays at 0 but is still announced, 2 gives 2/5 = 0.4, and 100
    // stops at 5 and completes. That makes three progress calls and one completion.
    mission->AddProgress(-3);
    EXPECT_EQ(mission->CurrentValue(), 0);
    mission->AddProgress(2);
    EXPECT_FLOAT_EQ(mission->Progress(), 0.4F);
    mission->AddProgress(100);
    EXPECT_EQ(mission->CurrentValue(), 5);
    EXPECT_EQ(mission->State(), MissionState::Completed);
    // A completed mission ignores further progress and announces nothing, so the list of calls
    // ends with "completed".
    mission->AddProgress(1);
    EXPECT_THAT(heard, ElementsAre("progress", "progress", "progress", "completed"));
    EXPECT_EQ(GetEvents("battle_pass_mission_complete").back()["bp_action"], "Complete");
}

/// A season that the player's trophies have not opened yet.
using ClosedPassTest = ::Testing::SeasonTest;

TEST_F(ClosedPassTest, NothingCountsBeforeTheTrophiesOpenThePass) {
    Register("season_1");
    // 60 trophies leave the pass closed and 120 open it. The mission is dealt only once, before
    // the opening, so it must start counting without being dealt again.
    ReachTrophies(60);
    const Ref<MissionBase> mission = HandOut("win_matches");
    int heard = 0;
    mission->OnMissionProgressChanged.Subscribe(mission, [&](MissionBase&) { ++heard; });
    Get<IEventBus>()->Publish(GameCompletedMissionEvent{App::GameResult::Win});
    EXPECT_EQ(mission->CurrentValue(), 0);
    EXPECT_EQ(heard, 0);

    ReachTrophies(120);
    Get<IEventBus>()->Publish(GameCompletedMissionEvent{App::GameResult::Win});
    EXPECT_EQ(mission->CurrentValue(), 1);
}

TEST_F(MissionTest, AClaimPaysItsRewardTimesTheMultiplierRoundedUpOnce) {
    struct Case {
        std::string mission;
        Difficulty difficulty;
        float multiplier;
        int paid;
    };
    // win_matches pays 15 when easy, open_silver_chests 70 when hard.
    for (const Case& each : {Case{"win_matches", Difficulty::Easy, 2, 30},
                             {"win_matches", Difficulty::Easy, 1, 15},
                             {"win_matches", Difficulty::Easy, 1.5F, 23},
                             {"open_silver_chests", Difficulty::Hard, 2, 140}}) {
        SCOPED_TRACE(each.mission);
        // The cases share one save, so the points start from zero and can be compared with the
        // full payment.
        Save()->GetMissionCurrency().Set(0);
        const Ref<MissionBase> mission = HandOut(each.mission, each.difficulty);
        // Claiming an unfinished mission must pay nothing and must not use up the later claim.
        mission->Claim(each.multiplier);
        EXPECT_EQ(Points(), 0) << "not completed yet";
        mission->AddProgress(mission->TargetValue());
        mission->Claim(each.multiplier);
        // The second claim finds the mission already claimed and pays nothing more.
        mission->Claim(each.multiplier);
        EXPECT_EQ(Points(), each.paid);
        EXPECT_EQ(mission->State(), MissionState::Claimed);
        // Any multiplier above 1 is reported as "Claim2X", the 1.5 case included.
        EXPECT_EQ(GetEvents("battle_pass_mission_complete").back()["bp_action"],
                  each.multiplier > 1 ? "Claim2X" : "Claim");
    }
}

TEST_F(MissionTest, AKillRightAfterAMatchsEndKeepsWhatItCountedWithItsRewards) {
    HandOut("win_matches", Difficulty::Medium, MissionType::Weekly);
    // Taken before the match ends, since the restarted game has to show exactly one more.
    const int played = Get<App::PlayerSave>()->GetPlayCount();
    Get<Main::MatchOutcomeService>()->Conclude(App::GameResult::Win);

    // As a kill does: nothing more is written, and the next launch reads what the disk holds.
    Get<SaveManager>()->autoSave = false;
    Restart();
    // The season's config comes from the test and not from the disk, so it is registered again
    // before the season's save is read.
    Register("season_1");
    EXPECT_EQ(Save()->GetMissionProgress("win_matches", Difficulty::Medium, MissionType::Weekly).Get(), 1);
    EXPECT_EQ(Get<App::PlayerSave>()->GetPlayCount(), played + 1);
}

TEST_F(MissionTest, AMissionTakesItsSavedValuesBackAndATargetOfNothingIsDone) {
    const Ref<MissionBase> mission = HandOut("win_matches", Difficulty::Medium, MissionType::Weekly);
    EXPECT_EQ(mission->TargetValue(), 4);
    // Writes the full count straight into the save, past the mission. Populating again must then
    // work out the completed state from the stored 4 of 4.
    Save()->GetMissionProgress("win_matches", Difficulty::Medium, MissionType::Weekly).Set(4);
    Await(Service()->PopulateMissions(MissionType::Weekly, false));
    // Fetched from the list again, because repopulating may have replaced the earlier object.
    EXPECT_EQ(Missions(MissionType::Weekly).at(0)->State(), MissionState::Completed);

    // Nothing to do: done at once, and its bar is full, not 0 of 0.
    MissionData& none = Edit<MissionData>("win_matches");
    // A single entry is enough for Extreme, which takes the last value of a shorter list.
    none.targetValuesByDifficulty = {0};
    const Ref<MissionBase> empty = HandOut("win_matches", Difficulty::Extreme);
    EXPECT_EQ(empty->State(), MissionState::Completed);
    EXPECT_EQ(empty->Progress(), 1);
}

TEST_F(MissionTest, ADifficultyPastTheDefinitionsListsTakesItsLastValues) {
    MissionData& data = Edit<MissionData>("win_matches");
    // The two lists may differ in length, and each falls back on its own last entry: Extreme takes
    // 5 from the targets, Hard takes 10 from the rewards.
    data.targetValuesByDifficulty = {2, 5};
    data.rewardsByDifficulty = {10};
    EXPECT_EQ(data.TargetValue(Difficulty::Easy), 2);
    EXPECT_EQ(data.TargetValue(Difficulty::Extreme), 5);
    EXPECT_EQ(data.Reward(Difficulty::Hard), 10);
}

TEST_F(MissionTest, ADamageTargetIsFixedAtFirstSightWhateverTheTrophiesDoAfter) {
    const Ref<MissionBase> mission = HandOut("deal_damage", Difficulty::Easy);
    const float target = mission->TargetValue();
    // The definition counts in health bars, so a value above 3 shows that it was converted to
    // damage.
    EXPECT_GT(target, 3.0F) << "three health bars of an opponent";
    EXPECT_EQ(Save()->GetMissionOverridenTarget("deal_damage", Difficulty::Easy, MissionType::Daily).Get(), target);
    SetTrophies(3000);
    // With far more trophies a fresh calculation could differ, so the reloaded mission has to use
    // the target stored when it was first dealt.
    Await(Service()->PopulateMissions(MissionType::Daily, false));
    EXPECT_EQ(Missions().at(0)->TargetValue(), target);
}

TEST_F(MissionTest, AGearMissionAsksForItsGearToBeWornAndCountsOnlyThen) {
    const Ref<MissionBase> mission = HandOut("win_with_pan");
    // A cast to a reference throws if the mission lacks the interface, so the test fails here and
    // not on a null pointer.
    auto& item = dynamic_cast<IEquipRequired&>(*mission);
    auto& gated = dynamic_cast<IAvailable&>(*mission);
    EXPECT_EQ(item.EquipName(), "Frying Pan");
    EXPECT_FALSE(gated.IsAvailable());
    EXPECT_FALSE(item.IsEquipRequired()) << "a pan that the player lacks cannot be put on";

    Gear().AddGearCopies("frying_pan", 1);
    EXPECT_TRUE(gated.IsAvailable());
    EXPECT_TRUE(item.IsEquipRequired());
    // Owning the pan makes the mission available, but a win counts only while the pan is worn.
    Publish(GameCompletedMissionEvent{App::GameResult::Win});
    EXPECT_EQ(mission->CurrentValue(), 0);

    item.OnEquip();
    EXPECT_FALSE(item.IsEquipRequired());
    Publish(GameCompletedMissionEvent{App::GameResult::Win});
    EXPECT_EQ(mission->CurrentValue(), 1);
}

TEST_F(MissionTest, AFeatureMissionIsOfferedOnceTheRoadHasOpenedItsFeature) {
    // The fixture had already reached 500, so this lowers the count: availability follows the
    // current trophies and is not kept from before. At 130 the spin is open and challenges are
    // not.
    SetTrophies(130);
    const Ref<MissionBase> spin = HandOut("spin_lucky_spin");
    // Dealt into the weekly list, so it does not replace the spin mission in the daily one.
    const Ref<MissionBase> challenge = HandOut("play_challenges", Difficulty::Easy, MissionType::Weekly);
    EXPECT_TRUE(dynamic_cast<IAvailable&>(*spin).IsAvailable());
    EXPECT_FALSE(dynamic_cast<IAvailable&>(*challenge).IsAvailable());
    SetTrophies(400);
    EXPECT_TRUE(dynamic_cast<IAvailable&>(*challenge).IsAvailable());
}

TEST_F(MissionTest, AClearedMissionNoLongerListens) {
    const Ref<MissionBase> mission = HandOut("smash_opponents");
    // The test still holds a reference, so the cleared mission exists when the event arrives and
    // only its lost subscription keeps the count at 0.
    mission->Clear();
    Publish(SmashOpponentMissionEvent{});
    EXPECT_EQ(mission->CurrentValue(), 0);
}

} // namespace
} // namespace Missions
