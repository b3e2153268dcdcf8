/*
 * Tests the road's rules without its screen: which entry a trophy count reaches, what is unlocked,
 * what is granted, and what the save keeps. Most tests write a small road, start the project, and
 * then change the trophy balance. Claims are drawn by calling Advance for as long as there is
 * progress to show. Currency from a claim may stay pending for a while, so a balance read straight
 * afterwards can lack the latest sum.
 */
#include "core/currency/CurrencySave.h"
#include "engine/platform/storage/Files.h"
#include "game_support/GameTest.h"
#include "progression/road/RewardPathClaims.h"
#include "progression/road/RewardPathManager.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/road/RewardPathUtil.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/kinds/CosmeticRewards.h"

namespace {

using namespace Progression;

class RoadTest : public Testing::ProjectTest {
protected:
    // This has to be called before StartProject, as the road is an asset of the project. Past the
    // last given entry, the tail adds one every 20 trophies and takes turns between a chest and
    // gear.
    static void UseRoad(const std::string& rewards) {
        AddAssetFile("data/progress/roads/classic.json", R"({"InfiniteTrophyIncrement": 20,
            "InfiniteRewards": [{"RewardPathTemplate": "Chest"}, {"RewardPathTemplate": "Gear"}],
            "Rewards": [)" + rewards + "]}");
    }
};

TEST_F(RoadTest, ARoadThatDoesNotExistLeavesTheDefaultOne) {
    StartProject();
    Get<RewardPathConfigs>()->SetData({.rewardPathId = "no_such_path"});
    // The path is asked for twice to show that the fallback is stable and that the warning comes
    // once, not at each call.
    for (int asked = 0; asked < 2; ++asked)
        EXPECT_EQ(&Get<RewardPathManager>()->GetCurrentPath(), Assets::Get<RewardPathDatabase>().DefaultPath);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("no_such_path could not be found")));
}

TEST_F(RoadTest, TheTailGoesOnForEverAtItsStep) {
    // The entries are out of order on purpose. Sorted they are 0, 10 and 30, and the tail goes on
    // at 50, 70 and 90.
    UseRoad(R"({"TrophyThreshold": 30}, {"TrophyThreshold": 0}, {"TrophyThreshold": 10})");
    StartProject();
    const Ref<RewardPathUtil> road = Get<RewardPathUtil>();
    // Each case holds the trophies, the index of the last entry reached, and the number of entries
    // to show. 49 is still short of the tail's first entry, so index 2 holds; 50 reaches index 3.
    // Below 0 nothing is reached, which gives -1. The number shown stays at 13 at first and has
    // grown to 15 by index 5.
    const std::tuple<int, int, int> cases[] = {{-5, -1, 13}, {0, 0, 13},  {29, 1, 13}, {30, 2, 13},
                                               {49, 2, 13},  {50, 3, 13}, {90, 5, 15}};
    for (const auto& [trophies, reached, shown] : cases) {
        Get<RewardPathSave>()->UpdateLastProcessedTrophies(trophies);
        EXPECT_EQ(road->GetLastClaimedRewardIndex(), reached) << trophies;
        EXPECT_EQ(road->GetTotalIndexes(), shown) << trophies;
    }
    // Index 3 is the tail's first entry, a chest at 50, so index 4 is gear at 70 and index 5 a
    // chest again, at 90.
    EXPECT_EQ(road->GetRewardPathEntryAtIndex(4).RewardPathTemplate, RewardPathTemplate::Gear);
    EXPECT_EQ(road->GetRewardPathEntryAtIndex(5).RewardPathTemplate, RewardPathTemplate::Chest);
    EXPECT_EQ(road->GetRewardPathEntryAtIndex(5).TrophyThreshold, 90);
}

TEST_F(RoadTest, UnlocksFollowTheBalanceAsOfTheLastUpdate) {
    UseRoad(R"({"TrophyThreshold": 100, "Reward": {"kind": "Feature", "Feature": "shop"}},
               {"TrophyThreshold": 50, "Reward": {"kind": "Tour", "Tour": "star_station"}})");
    StartProject();
    const Ref<RewardPathUnlockInfo> unlocks = Get<RewardPathUnlockInfo>();
    const auto& features = Assets::Get<FeatureDatabase>();
    const auto changeTrophies = [&](float delta) {
        Get<CurrencySave>()->ChangeCurrency("trophy", delta, "test");
        // The unlocks do not follow the balance by themselves; without this call the checks below
        // would see the earlier state.
        unlocks->UpdateInfos();
    };

    // The first frame fills the unlocks in, after which they no longer count as invalidated.
    Step();
    EXPECT_FALSE(unlocks->IsInvalidated());
    EXPECT_EQ(unlocks->GetLastTourIndexUnlocked(), 6) << "tours that are not on the road are open";
    changeTrophies(100);
    EXPECT_TRUE(unlocks->IsFeatureUnlocked(features.Shop));
    // Gear is not on this road and stays locked, whereas tours that are missing from it are open.
    EXPECT_FALSE(unlocks->IsFeatureUnlocked(features.Gear));
    EXPECT_EQ(unlocks->GetLastTourUnlocked()->Uid, "star_station");
    // 99.5 trophies fall short of 100, so the shop locks again: unlocks go by the present balance,
    // not by the highest one.
    changeTrophies(-0.5f);
    EXPECT_FALSE(unlocks->IsFeatureUnlocked(features.Shop));
}

TEST_F(RoadTest, EveryReachedEntryIsGrantedOnceHoweverTheTrophiesGoUpAndDown) {
    UseRoad(R"({"TrophyThreshold": 100, "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 1}},
               {"TrophyThreshold": 150, "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 10}},
               {"TrophyThreshold": 250, "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 100}})");
    StartProject();
    const Ref<RewardPathClaims> claims = Get<RewardPathClaims>();
    const Ref<CurrencySave> currencies = Get<CurrencySave>();
    const float goldBefore = currencies->GetValue("gold");
    // Moves the balance to the given count, climbs until nothing is left to show, and returns the
    // indexes claimed on the way. An advance can bring progress without a claim, hence the inner
    // check.
    const auto claimAt = [&](float trophies) {
        currencies->ChangeCurrency("trophy", trophies - currencies->GetValue("trophy"), "test");
        std::vector<int> claimed;
        while (claims->HasProgressToShow()) {
            if (const auto claim = claims->Advance())
                claimed.push_back(claim->index);
        }
        return claimed;
    };

    // At 200 the entries at 100 and 150 are claimed. Falling to 50 claims nothing, and on the way
    // back up to 250 those two are not granted again.
    EXPECT_THAT(claimAt(200), testing::ElementsAre(0, 1));
    EXPECT_THAT(claimAt(50), testing::ElementsAre());
    EXPECT_THAT(claimAt(250), testing::ElementsAre(2));
    // The first two sums, 1 and 10, are in the balance; the 100 of the third is still pending.
    EXPECT_EQ(currencies->GetValue("gold"), goldBefore + 11) << "the last coins are still in the air";

    Relaunch();
    StartProject();
    // The pending 100 was not lost with the run: 1, 10 and 100 make 111. The save is fetched anew
    // because it belongs to the new launch.
    EXPECT_EQ(Get<CurrencySave>()->GetValue("gold"), goldBefore + 111);
    EXPECT_FALSE(Get<RewardPathClaims>()->HasProgressToShow());
}

TEST_F(RoadTest, ACosmeticThePlayerOwnsGivesWayToTheNextOfItsRarityAndThenToGems) {
    // The epic trails are flames and rainbow; the epic costumes begin with knight and astronaut.
    UseRoad(R"({"TrophyThreshold": 100, "Reward": {"kind": "Trail", "Trail": "flames"}},
               {"TrophyThreshold": 200, "Reward": {"kind": "Trail", "Trail": "flames"}},
               {"TrophyThreshold": 300, "Reward": {"kind": "CostumeFragment", "Costume": "knight", "Amount": 2}})");
    StartProject();
    // As in the menu, where the road is climbed.
    Scope().Bind(&Assets::Get<Rewards::FallbackRewardDatabase>());
    Scope().InstantiateAndBind<Rewards::FallbackRewardService>();
    const Ref<CustomizationSystem::CustomizationService> cosmetics = Get<CustomizationSystem::CustomizationService>();
    cosmetics->AddTrail("flames");
    cosmetics->AddCostume("knight");
    const Ref<CurrencySave> currencies = Get<CurrencySave>();
    const float gems = currencies->GetValue("gem");
    currencies->ChangeCurrency("trophy", 300, "test");

    const Ref<RewardPathClaims> claims = Get<RewardPathClaims>();
    std::vector<std::string> given;
    while (claims->HasProgressToShow()) {
        if (const auto claim = claims->Advance()) {
            const IRewardData& reward = *claim->reward;
            // The type is taken from the object behind the interface, so the list shows what was
            // really given rather than what the road promised.
            given.push_back(ShortTypeName(typeid(reward)));
        }
    }
    // Gems are a currency and may still be pending after the last claim, so they are granted
    // before the balance is read.
    claims->GrantPendingCurrency();
    // The first "flames" becomes "rainbow". By the second, both epic trails are owned, so gems
    // take its place. The knight's two fragments go to the astronaut, the next epic costume.
    EXPECT_THAT(given, testing::ElementsAre("TrailRewardData", "CurrencyRewardData", "CostumeFragmentRewardData"));
    EXPECT_TRUE(cosmetics->HasTrail("rainbow"));
    EXPECT_GT(currencies->GetValue("gem"), gems) << "every epic trail is owned";
    EXPECT_EQ(cosmetics->GetCostumeFragmentAmount("astronaut"), 2);
    EXPECT_EQ(cosmetics->GetCostumeFragmentAmount("knight"), 0);
}

TEST_F(RoadTest, ANewPlayerIsNotGrantedTheEntryTheyStartOn) {
    UseRoad(R"({"TrophyThreshold": 0, "Reward": {"kind": "Mode", "Mode": "classic"}},
               {"TrophyThreshold": 10, "Reward": {"kind": "Currency", "Currency": "gold", "Amount": 1}})");
    StartProject();
    const Ref<RewardPathClaims> claims = Get<RewardPathClaims>();
    // 25 trophies pass the entry at 10 but not the tail's first at 30, so index 1 is the one
    // claim; the entry at 0 is where a new player begins.
    Get<CurrencySave>()->ChangeCurrency("trophy", 25, "test");
    std::vector<int> claimed;
    while (claims->HasProgressToShow()) {
        if (const auto claim = claims->Advance())
            claimed.push_back(claim->index);
    }
    EXPECT_THAT(claimed, testing::ElementsAre(1));
    // The highest count is the balance that was reached, 25, not the threshold of the last claimed
    // entry.
    EXPECT_EQ(Get<RewardPathSave>()->GetLastHighestTrophies(), 25);
}

TEST_F(RoadTest, AnOldSaveLearnsItsHighestCountFromItsProcessedOne) {
    // The save has to be on the disk before the project starts and reads it.
    std::filesystem::create_directories(GetDataFolder() / "Save");
    Files::WriteAtomically(GetDataFolder() / "Save/reward_path.sav", R"({"LastProcessedTrophies":140})");
    StartProject();
    // The highest count takes over the 140 of the processed one, and the other fields that the old
    // file lacks get their defaults. The whole text is compared, so the order of the fields
    // matters too.
    EXPECT_EQ(Get<RewardPathSave>()->GetRawSave(),
              R"({"LastClaimedRewardIndex":-1,"LastHighestTrophies":140,"LastProcessedTrophies":140,)"
              R"("ChestRewardCounter":0,"NextFreeChest":null,"TimedChestIds":[],"UntimedChestIds":[]})");
}

} // namespace
