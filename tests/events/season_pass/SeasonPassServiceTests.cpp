/*
 * Runs the season pass service through a player's season: earning points, claiming rewards,
 * visiting daily, drawing and swapping missions, entering the menu and relaunching. Most tests
 * register a season, write points or trophies straight into the saved state, call the service and
 * compare its answers with the save, the events sent and the warnings. The menu tests go through
 * EnterMenu, where the lists load first and the post-round queue then shows the opening or expired
 * screens. Fakes stand in for the screens and the live-ops service and record what was asked of
 * them.
 */
#include "app/events/IEventBus.h"
#include "app/events/MissionEvents.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "app/shell/state/ProjectInfo.h"
#include "challenges/ChallengesTest.h"
#include "missions/MissionCapabilities.h"
#include "missions/SeasonTest.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/fallback/FallbackRewardService.h"

namespace Events::SeasonPass {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using LevelProgress = SeasonPassService::LevelProgress;

class SeasonPassServiceTest : public ::Testing::SeasonTest {
protected:
    void SetUp() override {
        // GoogleTest calls only the override, so the base fixture has to be set up by hand, and
        // before its scope is used below.
        SeasonTest::SetUp();
        // Bound under the interface but kept as the fake, so a test can steer it through opens and
        // read shown and buttons.
        screens = Scope().InstantiateAndBind<::Testing::FakeSeasonPassScreens, ISeasonPassScreens>();
        liveOps = Scope().InstantiateAndBind<Challenges::Testing::FakeLiveOps, Content::LiveOps::ILiveOpsService>();
        queue = Scope().InstantiateAndBind<App::TaskQueue>(App::PostRoundEndQueue);
    }

    /// As the menu does when it opens: the lists load, then what follows a match runs.
    void EnterMenu() {
        // Passing through Game first makes a second EnterMenu a real change of context too, not
        // Main followed by Main.
        Get<App::ProjectInfo>()->RefreshContext(App::ContextType::Game);
        Get<App::ProjectInfo>()->RefreshContext(App::ContextType::Main);
        // The queue must not run before the lists are loaded. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return Service()->IsReady(); }));
        queue->Run();
        Step(3);
    }

    static Shop::Reward Gold(int amount) { return {Shop::RewardType::Currency, "gold", amount}; }
    static Shop::Reward Gems(int amount) { return {Shop::RewardType::Currency, "gem", amount}; }

    Ref<::Testing::FakeSeasonPassScreens> screens;
    Ref<Challenges::Testing::FakeLiveOps> liveOps;
    Ref<App::TaskQueue> queue;
};

TEST_F(SeasonPassServiceTest, PointsMakeLevelsAndStopAtWhatTheLevelsHold) {
    Register("season_1");
    struct Case {
        int points;
        int level;
        LevelProgress progress;
        int reached;
    };
    // Level is the index of the level being worked on, reached is the number of levels filled. At
    // 120 points the first level has taken 100, which leaves 20 of 150. At 449, 250 are used up
    // and 199 of 200 remain. At 450 all three are reached, but the index stays at 2 and the
    // progress is empty.
    for (const Case& each : {Case{0, 0, {0, 100}, 0},
                             {120, 1, {20, 150}, 1},
                             {250, 2, {0, 200}, 2},
                             {449, 2, {199, 200}, 2},
                             {450, 2, {}, 3}}) {
        SCOPED_TRACE(each.points);
        const auto points = static_cast<float>(each.points);
        EXPECT_EQ(SeasonPassService::GetSeasonPassLevel(points, Service()->GetMissionConfig()), each.level);
        EXPECT_EQ(Service()->GetSeasonPassProgress(points), each.progress);
        EXPECT_EQ(SeasonPassService::GetReachedLevels(points, *Service()->GetMissionConfig()), each.reached);
    }
    // Without a config, or with one that has no levels, there is no level to be on, and the answer
    // is -1 rather than 0, which is the first level.
    EXPECT_EQ(SeasonPassService::GetSeasonPassLevel(10, nullptr), -1);
    const SeasonPassConfig none;
    EXPECT_EQ(SeasonPassService::GetSeasonPassLevel(10, &none), -1);

    // 430 + 40 would make 470, but the points stop at the sum of the levels, 100 + 150 + 200 =
    // 450.
    Save()->GetMissionCurrency().Set(430);
    Service()->GiveCurrency(40);
    EXPECT_EQ(Points(), 450);
    Service()->GiveCurrency(5);
    EXPECT_EQ(Points(), 450);
}

TEST_F(SeasonPassServiceTest, AReachedLevelsRewardsAreClaimedOnceEachAndTheBadgeKnowsIt) {
    Register("season_1");
    Save()->GetMissionCurrency().Set(100);
    EXPECT_TRUE(Service()->IsBattlePassClaimable());
    // Claims count levels from 1, unlike GetSeasonPassLevel: 100 points fill level 1 exactly, and
    // level 2 is not reached before 250.
    EXPECT_EQ(Service()->ClaimLevelReward(2, false), std::nullopt) << "level 2 is still being worked on";
    int changes = 0;
    // Of the three claims that follow, the repeated one is refused and raises no change, which is
    // why the count ends at 2.
    Service()->OnChange.Subscribe(screens, [&] { ++changes; });
    EXPECT_EQ(Service()->ClaimLevelReward(1, false), Gold(100));
    EXPECT_EQ(Service()->ClaimLevelReward(1, false), std::nullopt);
    EXPECT_TRUE(Service()->IsBattlePassClaimable());
    EXPECT_EQ(Service()->ClaimLevelReward(1, true), Gems(10));
    EXPECT_FALSE(Service()->IsBattlePassClaimable());
    EXPECT_EQ(changes, 2);
    // The newest event belongs to the premium claim, hence the pass type "pass".
    const Json claimed = GetEvents("battle_pass_reward_claimed").back();
    EXPECT_EQ(claimed["bp_reward_tier"], "1");
    EXPECT_EQ(claimed["bp_pass_type"], "pass");
    EXPECT_EQ(claimed["bp_currency"], "100");
    EXPECT_EQ(claimed["bp_season_no"], "season_1");

    // The top level's premium reward can be had within the season too, though it never lights the badge.
    Service()->GiveCurrency(1000);
    // The 1000 points given were cut to 450, which is just enough for level 3 to count as reached.
    EXPECT_TRUE(Service()->ClaimLevelReward(3, true).has_value());
}

TEST_F(SeasonPassServiceTest, ARewardLeftOutByTheConfigNeverLightsTheBadge) {
    Json config = Levels({100, 150, 200});
    // Index 0 is level 1 and index 1 is level 2, so level 1 keeps only its free reward and level 2
    // only its premium one.
    config["seasonPassData"][0]["premiumReward"]["rewardType"] = 42;
    config["seasonPassData"][1]["reward"]["rewardType"] = 42;
    Register("season_1", config);
    Save()->GetMissionCurrency().Set(100);
    EXPECT_TRUE(Service()->IsBattlePassClaimable());
    EXPECT_EQ(Service()->ClaimLevelReward(1, false), Gold(100));
    // The empty premium side was never claimed, so a badge that looked at the claim flags alone
    // would stay lit here with nothing to collect.
    EXPECT_FALSE(Service()->IsBattlePassClaimable()) << "level 1's premium side holds nothing";

    Save()->GetMissionCurrency().Set(250);
    EXPECT_TRUE(Service()->IsBattlePassClaimable()) << "level 2's premium side";
    EXPECT_EQ(Service()->ClaimLevelReward(2, true), Gems(10));
    EXPECT_FALSE(Service()->IsBattlePassClaimable());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no reward type 42"), HasSubstr("no reward type 42")));
}

TEST_F(SeasonPassServiceTest, AnEndedSeasonHandsOverWhatWasLeftUnclaimedFromTheTopDown) {
    Register("season_0", Levels({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}), ActivationType::Expired);
    const Ref<SeasonPassSave> save = Service()->GetSave("season_0");
    // 35 points at 10 a level reach three levels, and the 5 left over count for nothing.
    save->GetMissionCurrency().Set(35);
    save->GetSeasonPassItemClaimed(1).Set(true);
    save->GetPremiumSeasonPassItemClaimed(1).Set(true);
    save->GetSeasonPassItemClaimed(2).Set(true);
    // Level 3 comes first, free reward before premium, then the premium side of level 2. Level 1
    // was claimed on both sides and adds nothing.
    EXPECT_THAT(Service()->GetUnclaimedRewards("season_0"), ElementsAre(Gold(100), Gems(10), Gems(10)));
    EXPECT_THAT(Service()->ClaimUnclaimedRewards("season_0"), SizeIs(3));
    // The first call marked the rewards as claimed, so a repeat hands nothing over. An unknown
    // season likewise gives an empty list and not an error.
    EXPECT_THAT(Service()->ClaimUnclaimedRewards("season_0"), IsEmpty());
    EXPECT_THAT(Service()->GetUnclaimedRewards("no_season"), IsEmpty());
}

TEST_F(SeasonPassServiceTest, AnOwnedCosmeticGivesWayToTheNextOfItsRarityWhileTheMenuIsThere) {
    Json config = Levels({10, 10});
    // The content gives reward types as numbers; as the expectations below show, 6 is read as
    // CostumeFragment, 8 as SmashFX and 5 as Costume.
    config["seasonPassData"][0]["reward"] = {{"rewardType", 6}, {"id", "knight"}, {"amount", 5}};
    config["seasonPassData"][0]["premiumReward"] = {{"rewardType", 8}, {"id", "thunder"}, {"amount", 1}};
    config["seasonPassData"][1]["reward"] = {{"rewardType", 5}, {"id", "knight"}, {"amount", 1}};
    Register("season_1", config);
    Save()->GetMissionCurrency().Set(20);
    const Ref<CustomizationSystem::CustomizationService> cosmetics = Get<CustomizationSystem::CustomizationService>();
    cosmetics->AddCostume("knight");
    cosmetics->AddSmashFX("thunder");
    const Shop::Reward knight{Shop::RewardType::CostumeFragment, "knight", 5};
    EXPECT_EQ(Service()->GetRewardToGive(knight), knight) << "in a match there is no one to say what stands in";

    // Bound only now, after the service has already answered once without it, so the service has
    // to look for the fallback at the time of the call.
    Scope().Bind(&Assets::Get<Rewards::FallbackRewardDatabase>());
    Scope().InstantiateAndBind<Rewards::FallbackRewardService>();
    // Level 2 comes before level 1. Its premium side was left at the default 10 gems, and the
    // replaced fragments keep their amount of 5.
    EXPECT_THAT(Service()->GetUnclaimedRewards("season_1"),
                ElementsAre(Shop::Reward{Shop::RewardType::Costume, "astronaut", 1}, Gems(10),
                            Shop::Reward{Shop::RewardType::CostumeFragment, "astronaut", 5},
                            Shop::Reward{Shop::RewardType::SmashFX, "freeze", 1}));
    EXPECT_EQ(Service()->ClaimLevelReward(1, false), (Shop::Reward{Shop::RewardType::CostumeFragment, "astronaut", 5}));
    // The substitute is chosen anew at the claim: "freeze" was listed a moment ago, but once it is
    // owned as well the claim pays currency instead.
    cosmetics->AddSmashFX("freeze");
    EXPECT_EQ(Service()->ClaimLevelReward(1, true)->rewardType, Shop::RewardType::Currency)
        << "every epic smash effect is owned, so it is gems";
}

TEST_F(SeasonPassServiceTest, VisitsOnNewDaysOpenTheVisitChestsOneByOne) {
    Register("season_1");
    EXPECT_FALSE(Service()->IsDailyChestClaimable(0));
    // The first visit takes the streak from -1 to 0, which opens chest 0 and no other; the same
    // day again changes nothing and returns false.
    EXPECT_TRUE(Service()->RecordVisit(14));
    EXPECT_FALSE(Service()->RecordVisit(14));
    EXPECT_TRUE(Service()->IsDailyChestClaimable());
    EXPECT_FALSE(Service()->IsDailyChestClaimable(1));
    EXPECT_EQ(Service()->ClaimDailyChest(0), "chest_small");
    EXPECT_EQ(Service()->ClaimDailyChest(0), std::nullopt);
    EXPECT_FALSE(Service()->IsDailyChestClaimable());

    // Any other day of the month is a new visit; the second week has the first week's chests, and flags.
    for (const int day : {15, 1, 2, 3, 4, 5, 6})
        Service()->RecordVisit(day);
    EXPECT_EQ(Save()->GetVisitStreak().Get(), 7);
    // The week starts at the streak rounded down to a multiple of 7. Chest 7 therefore shares its
    // flag with chest 0, which was claimed above, and cannot be claimed although the streak has
    // reached it.
    EXPECT_EQ(Service()->GetVisitWeekStart(), 7);
    EXPECT_FALSE(Service()->IsDailyChestClaimable(7));
    EXPECT_EQ(Service()->ClaimDailyChest(1), "chest_wood");
    // Chest 8 shares the flag of chest 1, claimed on the line before, and it is also one visit
    // ahead of the streak.
    EXPECT_FALSE(Service()->IsDailyChestClaimable(8));
}

TEST_F(SeasonPassServiceTest, ASetHoldsNoDefinitionTwiceNorTwoAboutTheSameItem) {
    OpenSeason();
    // The draw is random, so one good set would prove little; true asks for a new set each time
    // instead of the saved one.
    for (int draw = 0; draw < 30; ++draw) {
        Await(Service()->PopulateMissions(MissionType::Weekly, true));
        std::vector<std::string> items;
        for (const Owned<Missions::MissionBase>& mission : Missions(MissionType::Weekly)) {
            // The cast gives null for a mission that is not about an item, and such missions are
            // left out of the item check.
            if (const auto* item = dynamic_cast<const Missions::IEquipRequired*>(mission.Get()))
                items.push_back(item->EquipName());
            EXPECT_EQ(mission->State(), MissionState::InProgress);
            EXPECT_NE(mission->GetDifficulty(), Difficulty::Easy) << "weekly missions are medium or hard";
        }
        ASSERT_THAT(Missions(MissionType::Weekly), SizeIs(3));
        std::vector<std::string> ids = Ids(MissionType::Weekly);
        // Sorting brings equal entries side by side, which adjacent_find needs to notice a repeat;
        // reaching the end means there was none.
        std::ranges::sort(ids);
        std::ranges::sort(items);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
        EXPECT_EQ(std::ranges::adjacent_find(items), items.end());
    }
}

TEST_F(SeasonPassServiceTest, ASetThatCannotBeFilledTakesWhatThereIsWithOneLine) {
    auto& database = Edit<SeasonPassDatabase>();
    // Asks for more missions than can be drawn, so the set comes out short: every candidate is
    // used at most once, and so is every item.
    database.MissionTypeCountPair.Set(MissionType::Daily, 40);
    OpenSeason();
    Await(Service()->PopulateMissions(MissionType::Daily, true));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("could draw only")));
    EXPECT_GT(Missions().size(), 5u);
    EXPECT_LT(Missions().size(), database.allMissions.size()) << "missions about one item are drawn once";

    // Nothing left that may be handed out: the player has no frying pan.
    database.weightedMissions = {{.weight = 1, .missions = {&Assets::Get<MissionData>("win_with_pan")}}};
    Await(Service()->PopulateMissions(MissionType::Daily, true));
    EXPECT_THAT(Missions(), IsEmpty());
    // The warning counts against 20 and not the 40 set above, so the wanted number has been cut
    // down by then.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("could draw only 0 of 20")));
}

TEST_F(SeasonPassServiceTest, ASkippedMissionMakesWayForAnotherThatStartsAfresh) {
    OpenSeason();
    HandOut(MissionType::Daily, {"win_matches", "smash_opponents", "deal_damage"});
    Missions().at(1)->AddProgress(2);
    // The replacement is random, so the swap is repeated; each round names the mission now in
    // place 1, which the call checks before it replaces anything.
    for (int skip = 0; skip < 10; ++skip) {
        const std::vector<std::string> before = Ids(MissionType::Daily);
        const Ref<Missions::MissionBase> fresh =
            Await(Service()->SkipSavedMission(MissionType::Daily, Difficulty::Medium, 1, before.at(1)));
        ASSERT_TRUE(fresh);
        EXPECT_EQ(Missions().at(1).Get(), fresh.Get());
        // Compared with the whole set as it was before the swap, so neither the skipped mission
        // nor one of its neighbours may come back.
        EXPECT_EQ(std::ranges::count(before, fresh->GetMissionData()->Id()), 0);
        // In the first round the skipped mission stood at 2, and none of that may pass to its
        // successor.
        EXPECT_EQ(fresh->CurrentValue(), 0);
        EXPECT_EQ(fresh->GetDifficulty(), Difficulty::Medium);
        // The swap has to reach the saved ids as well, or the next load would bring the skipped
        // mission back.
        EXPECT_EQ(Save()->GetSavedMissions(MissionType::Daily).Get().Ids, Ids(MissionType::Daily));
    }
    EXPECT_EQ(GetEvents("battle_pass_mission_complete").back()["bp_action"], "Skip");
    // Three missions fill places 0 to 2, so place 3 yields a null mission rather than a read past
    // the end.
    EXPECT_FALSE(Await(Service()->SkipSavedMission(MissionType::Daily, Difficulty::Easy, 3, "win_matches")));
}

TEST_F(SeasonPassServiceTest, ASwapForAMissionNoLongerInItsPlaceReplacesNothing) {
    OpenSeason();
    HandOut(MissionType::Daily, {"win_matches", "smash_opponents", "deal_damage"});
    // A row drawn for "win_matches" asks for place 1, where another mission stands since the set was drawn anew.
    EXPECT_FALSE(Await(Service()->SkipSavedMission(MissionType::Daily, Difficulty::Easy, 1, "win_matches")));
    // An empty id is no wildcard: it is compared like any other and refused.
    EXPECT_FALSE(Await(Service()->SkipSavedMission(MissionType::Daily, Difficulty::Easy, 0, "")));
    EXPECT_THAT(Ids(MissionType::Daily), ElementsAre("win_matches", "smash_opponents", "deal_damage"));
    // A refused swap must leave both the live set and the saved one as they were.
    EXPECT_EQ(Save()->GetSavedMissions(MissionType::Daily).Get().Ids, Ids(MissionType::Daily));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("it is now 'smash_opponents', not 'win_matches'"),
                                            HasSubstr("it is now 'win_matches', not ''")));
}

TEST_F(SeasonPassServiceTest, EnteringTheMenuLoadsTheListsAndPutsUpTheButton) {
    OpenSeason();
    EnterMenu();
    for (const MissionType type : Missions::AllMissionTypes)
        EXPECT_THAT(Missions(type), SizeIs(3));
    EXPECT_EQ(screens->buttons, 1);
    EXPECT_THAT(GetEvents("battle_pass_mission_progression"), SizeIs(1));
    const std::vector<std::string> ids = Ids(MissionType::Daily);
    EnterMenu();
    EXPECT_EQ(Ids(MissionType::Daily), ids) << "the saved set comes back";
    EXPECT_EQ(screens->buttons, 2);
}

TEST_F(SeasonPassServiceTest, OnlyTheRunningSeasonOpensAndItsMissionsCountOnce) {
    // Both seasons are registered alike, and the one registered first is the running one.
    Register("season_1");
    Register("season_2");
    ReachTrophies(500);
    EnterMenu();
    EXPECT_THAT(screens->shown, ElementsAre("began season_1"));
    EXPECT_TRUE(Service()->GetSave("season_1")->GetSeasonPassBegan().Get());
    EXPECT_FALSE(Service()->GetSave("season_2")->GetSeasonPassBegan().Get());
    EnterMenu();
    EXPECT_THAT(screens->shown, ElementsAre("began season_1")) << "once a season";

    // The lists have been loaded on two menu visits and dealt once more here, yet a single win
    // must add exactly 1; listeners counting twice would show up as more.
    HandOut(MissionType::Daily, {"win_matches"});
    Get<IEventBus>()->Publish(App::MissionEvents::GameCompletedMissionEvent{App::GameResult::Win});
    EXPECT_EQ(Missions().at(0)->CurrentValue(), 1);
}

TEST_F(SeasonPassServiceTest, ASeasonThatOpensOnlyAfterTheMenuLoadedGetsItsLists) {
    Register("season_1");
    // 60 trophies are too few for the pass: the service still reports itself ready, only with
    // empty lists. EnterMenu is not used because the trophies must change between the loading and
    // the queue.
    ReachTrophies(60);
    Get<App::ProjectInfo>()->RefreshContext(App::ContextType::Main);
    ASSERT_TRUE(RunUntil([] { return Service()->IsReady(); }));
    EXPECT_THAT(Missions(), IsEmpty());
    // The road's step after the match takes the player past the pass's trophies.
    ReachTrophies(150);
    // The opening step checks the trophies when it runs, not when the menu loaded, so it finds the
    // pass open and fills the lists itself.
    queue->Run();
    Step(3);
    EXPECT_THAT(screens->shown, ElementsAre("began season_1"));
    EXPECT_THAT(Missions(), SizeIs(3));
}

TEST_F(SeasonPassServiceTest, AnOpeningThatFailsHoldsUpNothing) {
    OpenSeason();
    screens->opens = false;
    bool after = false;
    // Waits in the same queue as the opening, so it would never run if the failed screen held the
    // queue up.
    queue->Queue(screens, [&after] {
        after = true;
        return Task<>::Completed();
    });
    EnterMenu();
    EXPECT_TRUE(after) << "the queue went on";
    EXPECT_FALSE(Save()->GetSeasonPassBegan().Get()) << "the opening is tried again at the next visit";
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("could not show its opening")));

    screens->opens = true;
    EnterMenu();
    // Two entries, because the fake also notes the attempt that failed; the began flag stayed
    // false, and so the second visit tried again.
    EXPECT_THAT(screens->shown, ElementsAre("began season_1", "began season_1"));
}

TEST_F(SeasonPassServiceTest, AnEndedSeasonThatBeganShowsItsScreenOnceAndIsForgotten) {
    Register("season_0", Levels({100}), ActivationType::Expired);
    Register("season_9", Levels({100}), ActivationType::Expired);
    Register("season_1");
    // The began flag is what sets season_0 apart from season_9: only an ended season the player
    // had begun gets the expired screen.
    Service()->GetSave("season_0")->GetSeasonPassBegan().Set(true);
    ReachTrophies(500);
    EnterMenu();
    // The order counts: the old season is closed before the new one opens.
    EXPECT_THAT(screens->shown, ElementsAre("expired season_0", "began season_1"));
    EXPECT_THAT(liveOps->erased, ElementsAre("season_0"));
    EXPECT_FALSE(Service()->GetConfig("season_0"));
    ASSERT_TRUE(Service()->GetConfig("season_9")) << "one that never began stays, and keeps its snapshot";
}

TEST_F(SeasonPassServiceTest, ASeasonsPointsSetsAndProgressOutliveARelaunch) {
    OpenSeason();
    HandOut(MissionType::Weekly, {"win_matches", "collect_cards"}, Difficulty::Hard);
    Missions(MissionType::Weekly).at(1)->AddProgress(7);
    Service()->GiveCurrency(120);
    // Writes out what is still pending, so that the restarted game has it to read.
    Get<SaveManager>()->Flush();
    Restart();
    SetServerTime(Now);
    // The season's content is registered again after the restart; what has to survive is the
    // player's state, found under the same event id.
    Register("season_1");
    // With false the saved set is loaded; true would draw a new one and lose the two missions
    // checked below.
    Await(Service()->PopulateMissions(MissionType::Weekly, false));
    EXPECT_EQ(Ids(MissionType::Weekly), (std::vector<std::string>{"win_matches", "collect_cards"}));
    EXPECT_EQ(Missions(MissionType::Weekly).at(1)->CurrentValue(), 7);
    EXPECT_EQ(Points(), 120);
}

} // namespace
} // namespace Events::SeasonPass
