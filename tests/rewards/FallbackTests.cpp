/*
 * Follows a reward for a cosmetic the player already owns: it turns into the next unowned one of
 * its rarity and, when none is left, into gems. Anything not owned yet passes through unchanged,
 * as the same pointer.
 */
#include "app/configs/ShopConfigs.h"
#include "rewards/RewardsTest.h"
#include "rewards/fallback/FallbackRewardService.h"

namespace Rewards {
namespace {

using FallbackTest = Testing::RewardsTest;

TEST_F(FallbackTest, AnOwnedCosmeticBecomesTheNextOfItsRarityAndThenGems) {
    Scope().Bind(&Assets::Get<FallbackRewardDatabase>());
    const auto service = Scope().Instantiate<FallbackRewardService>();
    Get<ShopConfigs>()->GetData().rewardTypeRarityGemConversionPair = {
        {LuckySpinRewardType::CostumeFragment, {{Rarity::Epic, 3}}},
        {LuckySpinRewardType::Trail, {{Rarity::Rare, 25}}}};
    const auto getGems = [&](const RewardDataPtr& reward) {
        // The cast to a reference throws if the service returns anything but a currency, so a
        // wrong kind fails the test.
        return dynamic_cast<const CurrencyRewardData&>(*service->GetReward(reward)).Amount.Min;
    };
    const auto fragments = Reward(R"({"kind": "CostumeFragment", "Costume": "knight", "Amount": 5})");
    const auto gold = Reward(R"({"kind": "Currency", "Currency": "gold"})");
    EXPECT_EQ(service->GetReward(fragments), fragments);
    EXPECT_EQ(service->GetReward(gold), gold);

    // With astronaut owned too, the search has to step past it to robot; the amount of 5 carries
    // over.
    Cosmetics()->AddCostume("knight");
    Cosmetics()->AddCostume("astronaut");
    const auto next = std::dynamic_pointer_cast<const CostumeFragmentRewardData>(service->GetReward(fragments));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetId(), "robot");
    EXPECT_EQ(next->Amount, 5);

    for (const char* epic : {"robot", "yeti", "pumpkin", "cactus_bandit", "shark", "gingerbread", "scuba_diver"})
        Cosmetics()->AddCostume(epic);
    Cosmetics()->AddTrail("bubbles");
    // The gem rate counts per fragment: 5 fragments at 3 gems give 15.
    EXPECT_EQ(getGems(fragments), 15);
    EXPECT_EQ(getGems(Reward(R"({"kind": "Trail", "Trail": "bubbles"})")), 25);

    // The service reads the table on each call, so emptying it now makes the same reward throw.
    Edit<FallbackRewardDatabase>().Rewards.clear();
    EXPECT_THROW(service->GetReward(fragments), std::out_of_range);
}

} // namespace
} // namespace Rewards
