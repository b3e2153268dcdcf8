/*
 * Grants rewards through the processor and compares three things: the list returned for display,
 * the player's balances and cosmetics, and the events sent on the way. Rewards are written as
 * JSON, either typed or as raw type, id and amount, and both forms must end in the same result. A
 * preview returns the list and changes nothing. The last tests resolve recipes, which derive a
 * reward from a chest and a seed.
 */
#include "app/analytics/AnalyticService.h"
#include "app/events/MissionEvents.h"
#include "rewards/RewardsTest.h"
#include "rewards/granting/RewardUtility.h"
#include "rewards/kinds/UnlockRewardInfos.h"

namespace Rewards {
namespace {

using namespace App::MissionEvents;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class GrantingTest : public Testing::RewardsTest {
protected:
    // Listens on the event bus from the start of each test: opened gets one id for each chest
    // event, and cards adds up the amounts of the card events.
    void SetUp() override {
        Start();
        Get<IEventBus>()->Subscribe<ChestOpenedMissionEvent>(
            Get<RewardProcessor>(), [this](const ChestOpenedMissionEvent& event) { opened.push_back(event.ChestId); });
        Get<IEventBus>()->Subscribe<CollectCardMissionEvent>(
            Get<RewardProcessor>(), [this](const CollectCardMissionEvent& event) { cards += event.Amount; });
    }

    // Turns each entry into a short line and keeps the order, so a comparison also checks the
    // sorting. Kinds other than currency and gear are shown by their type name alone.
    static std::vector<std::string> Describe(const RewardInfos& rewards) {
        std::vector<std::string> lines;
        for (const RewardInfoPtr& reward : rewards) {
            const IRewardInfo& info = *reward;
            if (const auto* currency = dynamic_cast<const CurrencyRewardInfo*>(&info))
                lines.push_back(fmt::format("{} {}", currency->Amount, currency->Currency->Uid));
            else if (const auto* gear = dynamic_cast<const GearRewardInfo*>(&info))
                lines.push_back(fmt::format("{} {}", gear->Amount, gear->Gear->Id));
            else
                lines.emplace_back(ShortTypeName(typeid(info)));
        }
        return lines;
    }

    /// Rewrites the wooden chest.
    static void SetChest(std::string_view fields) {
        const Json json = ParseJson(fields);
        ReadInto(Reader{json, ReadContext{.isAuthored = true}}, Edit<ChestData>("chest_wood"));
    }

    static auto Resolve(const DynamicRawRewardData& recipe, int seed = 1) {
        return Get<RewardUtility>()->GetRawFromDynamic(recipe, RewardUtility::LastUnlockedTour, seed);
    }

    static constexpr auto WoodenChest = R"({"kind": "Chest", "ChestData": "chest_wood"})";

    std::vector<std::string> opened;
    int cards = 0;
};

// Gold and lucky_tee each appear twice, once typed and once raw, so they must merge: 50 + 30 = 80
// and 2 + 3 = 5. The ticket with amount 0 must vanish from the list.
constexpr auto OneOfEverything = R"({"kind": "Multi", "Rewards": [
    {"kind": "Costume", "Costume": "ninja"},
    {"kind": "Currency", "Currency": "gem", "Amount": 5},
    {"kind": "Currency", "Currency": "gold", "Amount": 50},
    {"kind": "Gear", "Gear": "lucky_tee", "Amount": 2},
    {"kind": "Currency", "Currency": "ticket", "Amount": 0},
    {"kind": "Raw", "type": "currency", "id": "gold", "amount": 30},
    {"kind": "Raw", "type": "gear", "id": "lucky_tee", "amount": 3},
    {"kind": "Feature", "Feature": "shop"},
    {"kind": "Trail", "Trail": "flames"},
    {"kind": "SmashFX", "SmashFX": "splat"}]})";

TEST_F(GrantingTest, GrantsMergesAndSortsAndAPreviewGrantsNothing) {
    SetBalance("gold", 0);
    const auto expected = ElementsAre("TrailRewardInfo", "SmashFXRewardInfo", "FeatureRewardInfo", "5 lucky_tee",
                                      "80 gold", "5 gem", "CostumeRewardInfo");
    const auto getState = [&] {
        return std::tuple{GetBalance("gold"),
                          GetCopies("lucky_tee"),
                          cards,
                          Cosmetics()->HasCostume("ninja"),
                          Cosmetics()->HasTrail("flames"),
                          Cosmetics()->HasSmashFX("splat")};
    };

    // The preview runs first, while the player still has nothing, so the state check after it
    // would show anything it granted, card events included.
    EXPECT_THAT(Describe(Grant(OneOfEverything, true)), expected);
    EXPECT_EQ(getState(), std::tuple(0.0f, 0, 0, false, false, false));
    EXPECT_THAT(Describe(Grant(OneOfEverything)), expected);
    EXPECT_EQ(getState(), std::tuple(80.0f, 5, 5, true, true, true));
}

// The road opens a challenge by its own threshold: granting one counts nothing and leaves no entry to show.
TEST_F(GrantingTest, AChallengeCountsNothingAndLeavesNoEntry) {
    constexpr auto ChallengeAndGold = R"({"kind": "Multi", "Rewards": [
        {"kind": "Challenge", "Challenge": "smash_legends"},
        {"kind": "Currency", "Currency": "gold", "Amount": 10}]})";
    for (const bool preview : {true, false})
        EXPECT_THAT(Describe(Grant(ChallengeAndGold, preview)), ElementsAre("10 gold")) << preview;
    EXPECT_EQ(ChallengeRewardInfo{nullptr}.GetAmount(), 0);
}

TEST_F(GrantingTest, TheLastFragmentBringsTheCostume) {
    Edit<CostumeData>("ninja").FragmentCount = 5;
    constexpr auto Three = R"({"kind": "CostumeFragment", "Costume": "ninja", "Amount": 3})";
    Grant(Three);
    EXPECT_FALSE(Cosmetics()->HasCostume("ninja"));
    // The first grant leaves 3 of the 5 fragments needed and the second makes 6. The costume
    // arrives without an entry of its own, and the fragments are not used up: all 6 remain.
    EXPECT_THAT(Describe(Grant(Three)), ElementsAre("CostumeFragmentRewardInfo"));
    EXPECT_TRUE(Cosmetics()->HasCostume("ninja"));
    EXPECT_EQ(Cosmetics()->GetCostumeFragmentAmount("ninja"), 6);
}

TEST_F(GrantingTest, AChestGrowsWithTheTourAndIsReported) {
    // The quantities are listed by tour: no legendary copies on the first, 2 on the next. Pulls
    // may repeat, so 3 pulls can all land on the same gear.
    SetChest(R"({"PullCount": 3, "UniquePulls": false, "GoldAmount": 5, "GemAmount": 3,
                 "tierQuantities": {"legendary": [0, 2]}})");
    Edit<Main::TourData>("coral_beach").GearsAddedInChests.push_back(&Assets::Get<Combat::GearData>("robo_arm"));
    Edit<Main::TourData>("coral_beach").CurrencyMultiplier = 1.5f;
    EXPECT_THAT(Describe(Grant(WoodenChest, true)), ElementsAre("5 gold", "3 gem"));

    ReachTour(1);
    const RewardInfos loot = Grant(WoodenChest);
    // Three pulls of 2 copies give 6. The multiplier of 1.5 makes 7.5 gold and 4.5 gems, and both
    // halves round to the even number: 8 and 4.
    EXPECT_THAT(Describe(loot), ElementsAre("6 robo_arm", "8 gold", "4 gem"));
    Grant(R"({"kind": "Raw", "type": "chest", "id": "chest_wood"})");
    // Two real grants bring 6 + 6 copies, yet together with the preview they send a single opening
    // event.
    EXPECT_EQ(GetCopies("robo_arm"), 12);
    EXPECT_THAT(opened, ElementsAre("chest_wood"));

    // The event sums up the loot by currency and also names those that are missing from it, as
    // ticket with 0.
    Get<App::AnalyticService>()->TrackChestOpen("chest_wood", loot, "here");
    EXPECT_EQ(GetEvents("chest_open").at(0), ParseJson(R"({"chest_type": "chest_wood", "reward_gold": 8,
        "reward_gem": 4, "reward_ticket": 0, "reward_gear": [{"id": "robo_arm", "amount": 6}],
        "chest_placement": "here"})"));
}

// Four of the five rewards fail with one error each: the two chests, the fragment of an unknown
// costume, and the gold, because the type name must match in case. The effect at the end must
// still be granted, so one failure may not stop the rest.
TEST_F(GrantingTest, WhatNoLongerExistsIsReportedAndTheRestIsGranted) {
    const auto fromRaw = [](const RewardNode& raw) { return Get<RewardUtility>()->GetRewardFromRaw(raw); };
    const auto rewards = MultiRewardData::Dynamic({
        Reward(R"({"kind": "Raw", "type": "chest", "id": "gone"})"),
        fromRaw({"chest", "gone"}),
        fromRaw({"costume-fragment", "gone", 2}),
        fromRaw({"Currency", "gold", 1}),
        fromRaw({"smash-fx", "splat"}),
    });
    EXPECT_THAT(Describe(Get<RewardProcessor>()->ProcessRewardData(rewards, "test")), ElementsAre("SmashFXRewardInfo"));
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_THAT(opened, IsEmpty());
    // A raw reward of type trail is refused with an exception instead of a logged error, even
    // though flames exists.
    EXPECT_THROW(Grant(R"({"kind": "Raw", "type": "trail", "id": "flames"})"), std::invalid_argument);
}

TEST_F(GrantingTest, ARecipeGivesTheSameRewardForTheSameSeed) {
    // The wide gold range makes equal amounts from different seeds unlikely, which the count of
    // distinct amounts at the end relies on.
    SetChest(R"({"GoldAmount": [1, 100000], "tierQuantities": {"common": [3], "rare": [3]}})");
    std::set<std::string> gloves;
    std::set<int> amounts;
    for (int seed = 0; seed < 20; ++seed) {
        const auto gear = Resolve({"chest_wood", "gear", "gLOVE", 1.5f}, seed);
        const int gold = Resolve({"chest_wood", "currency", "gold"}, seed)->amount;
        // Moves the shared generator on between the two calls, so a recipe that drew from it
        // instead of from its seed would give another result.
        Random::Shared().NextBits();
        EXPECT_EQ(Resolve({"chest_wood", "gear", "Glove"}, seed)->id, gear->id);
        EXPECT_EQ(Resolve({"chest_wood", "currency", "gold"}, seed)->amount, gold);
        // The recipe's factor applies to the tier's quantity: 3 times 1.5 is 4.5, which comes out
        // as 4. Both tiers have 3, so the amount does not depend on the gear drawn.
        EXPECT_EQ(gear->amount, 4);
        EXPECT_EQ(Assets::Get<Combat::GearData>(gear->id).Type, Combat::GearType::Glove);
        gloves.insert(gear->id);
        amounts.insert(gold);
    }
    // Without these two checks a recipe that ignored the seed and always gave the same reward
    // would pass.
    EXPECT_GT(gloves.size(), 1u);
    EXPECT_GT(amounts.size(), 10u);
}

TEST_F(GrantingTest, ARecipeThatCannotBeMetGivesNothing) {
    EXPECT_FALSE(Resolve({"chest_wood", "currency", "xp"}));
    EXPECT_FALSE(Resolve({"chest_wood", "gear", "hat"}));
    // This one is refused silently: the reports below belong to the other three, a warning each
    // for xp and hat and an error for the unknown chest.
    EXPECT_FALSE(Resolve({"chest_small", "gear", "boot"}));
    EXPECT_FALSE(Resolve({"gone", "currency", "gold"}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("xp can't not be dynamic"), "Could not parse hat as gear type"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Chest with id gone not found"));
}

} // namespace
} // namespace Rewards
