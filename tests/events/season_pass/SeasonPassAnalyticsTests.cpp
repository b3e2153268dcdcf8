/*
 * Checks what the season pass reports, along with a countdown and a shuffle. The reporting tests
 * set the season's state through the fixture, call a tracking method and read the newest event
 * back as JSON. The countdown test lets time run between its checks, and its three timers share
 * one counter, so the order of its steps matters.
 */
#include "engine/ui/graphics/Label.h"
#include "events/season_pass/SeasonPassAnalytics.h"
#include "events/season_pass/SeasonPassExtensions.h"
#include "events/season_pass/SeasonPassUtils.h"
#include "missions/SeasonTest.h"

namespace Events::SeasonPass {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SeasonPassAnalyticsTest = ::Testing::SeasonTest;

TEST_F(SeasonPassAnalyticsTest, AMissionsActionsGoOutWithTheSeasonAndItsLevelFromNothing) {
    OpenSeason();
    const Ref<Missions::MissionBase> mission = HandOut("win_matches", Difficulty::Hard, MissionType::Seasonly);
    // 250 points fill the first two levels (100 + 150) and 450 fill all three, yet both go out as
    // milestone 2: the milestone is an index from 0 that stays on the last level.
    for (const int points : {250, 450}) {
        Save()->GetMissionCurrency().Set(points);
        Service()->GetAnalytics().TrackMissionCompleted(*mission, Missions::MissionActionType::Skip);
        const Json sent = GetEvents("battle_pass_mission_complete").back();
        EXPECT_EQ(sent,
                  ParseJson(fmt::format(R"({{"bp_action":"Skip","bp_currency":"{}","bp_milestone":"2",)"
                                        R"("bp_season_no":"season_1","bp_mission_id":"win_matches_Hard_Seasonly"}})",
                                        points)));
    }
}

TEST_F(SeasonPassAnalyticsTest, ProgressionListsEveryMissionOnceThePassIsOpen) {
    Register("season_1");
    ReachTrophies(50);
    Service()->GetAnalytics().TrackMissionProgression({});
    EXPECT_THAT(GetEvents("battle_pass_mission_progression"), IsEmpty());

    ReachTrophies(500);
    HandOut(MissionType::Daily, {"win_matches", "collect_cards"});
    // One step shows up as 0.2 below, so the target here is 5; the untouched mission is still
    // listed, at 0.0.
    Missions().at(1)->AddProgress(1);
    std::vector<const Missions::MissionBase*> missions;
    for (const Owned<Missions::MissionBase>& mission : Missions())
        missions.push_back(mission.Get());
    Service()->GetAnalytics().TrackMissionProgression(missions);
    const Json sent = GetEvents("battle_pass_mission_progression").back();
    // The progression travels as JSON text inside the event, so it has to be parsed a second time.
    EXPECT_EQ(ParseJson(sent["bp_progression"].get<std::string>()),
              ParseJson(R"({"win_matches_Easy_Daily":0.0,"collect_cards_Easy_Daily":0.2})"));
    EXPECT_EQ(sent["bp_milestone"], "0");
}

TEST_F(SeasonPassAnalyticsTest, ACountdownWritesWhatIsLeftAndCallsBackOnceItHasRunOut) {
    const Ref<Label> text = Instantiate("<Label/>")->GetComponent<Label>();
    int ended = 0;
    SeasonPassUtils::StartTimer(text, Clock::GetUnixTime() + 3 * 3600 + 61, [&] { ++ended; }, {});
    EXPECT_EQ(text->GetText(), "3h 1m 1s");
    RunFor(0.5);
    EXPECT_EQ(ended, 0);

    SeasonPassUtils::StartTimer(text, Clock::GetUnixTime() - 5, [&] { ++ended; }, {});
    EXPECT_EQ(text->GetText(), "");
    RunFor(1.1);
    EXPECT_EQ(ended, 1);

    CancellationSource owner;
    SeasonPassUtils::StartTimer(text, Clock::GetUnixTime() + 2, [&] { ++ended; }, owner.GetToken());
    owner.Cancel();
    // Waits past the 2-second end, so a count still at 1 shows that the cancelled token kept the
    // callback from running.
    RunFor(4);
    EXPECT_EQ(ended, 1);
}

TEST_F(SeasonPassAnalyticsTest, AShuffleKeepsEveryElement) {
    std::vector<int> none;
    EXPECT_THAT(SeasonPassExtensions::Shuffle(none), IsEmpty());
    std::vector<int> one{7};
    EXPECT_THAT(SeasonPassExtensions::Shuffle(one), ElementsAre(7));
    std::vector<int> many{1, 2, 3, 4, 5, 6};
    // Shuffle works in place and the order is random, so the list is sorted before it is compared.
    SeasonPassExtensions::Shuffle(many);
    std::ranges::sort(many);
    EXPECT_THAT(many, ElementsAre(1, 2, 3, 4, 5, 6));
}

} // namespace
} // namespace Events::SeasonPass
