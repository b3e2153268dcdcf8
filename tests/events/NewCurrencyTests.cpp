#include "app/economy/flow/CurrencyFlowService.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "combat/gear/GearData.h"
#include "engine/assets/AssetFiles.h"
#include "events/rewarded_meter/RewardedMeterEvent.h"
#include "events/season_pass/SeasonPassEventConfig.h"
#include "rewards/RewardsTest.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/EnumExtensions.h"
#include "shop/catalogue/ProductParser.h"
#include "shop/lucky_spin/LuckySpinClaim.h"
#include "shop/screens/ShopRewardSequence.h"

namespace {

using Shop::RewardType;

/// A currency that nothing in the code knows of: a row of the table, with a bar and a flight, and nothing else.
class NewCurrencyTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        Json table = ParseJson(AssetFiles::Read("data/currencies.json"));
        table["star"] = ParseJson(R"({
            "Title": "Stars", "FontSpriteName": "gem", "Icon": "currency/gem", "InitialValue": 0,
            "Bar": {"Template": "screens/parts/CurrencyBar", "Width": 250},
            "Flight": {"particleSprite": "currency/gem", "trailColor": "white 0.55", "size": 84}})");
        AddAssetFile("data/currencies.json", table.dump());
        RewardsTest::SetUp();
        // A screen of the menu that gives rewards, with their reveals above it.
        const Ref<UIFrame> frame = MakeFrame({"screens/rewards/RewardSequence", "screens/shop/LuckySpinReward"});
        host = Node::Create("host", &frame->GetCanvasRoot());
        Step();
    }

    /// As the pass and the meter do, and the shop for what it sells: everything granted before anything shows.
    void GiveRewards(std::vector<Shop::Reward> rewards) {
        const Owned<Shop::UI::ShopRewardSequence> sequence =
            InjectionContainer::GetInjector().Instantiate<Shop::UI::ShopRewardSequence>(
                host, std::vector<Ref<CurrencyBar>>{});
        const Task<> shown = sequence->GiveRewards("test", std::move(rewards));
        Step();
        EXPECT_TRUE(shown.IsDone()) << "with no bar to fly to, a currency shows nothing";
    }

    static const Shop::Reward& Only(const std::vector<Shop::Reward>& rewards) {
        EXPECT_EQ(rewards.size(), 1u);
        return rewards.at(0);
    }

    Ref<Node> host;
};

TEST_F(NewCurrencyTest, FliesAsItsRowSays) {
    const CurrencyData& star = Assets::Get<CurrencyData>("star");
    EXPECT_EQ(CurrencyFlowService::GetFlowParameters(star).size, 84);
    EXPECT_EQ(CustomizationSystem::EnumExtensions::ToLuckySpinRewardType(RewardType::Currency),
              LuckySpinRewardType::Currency);
}

TEST_F(NewCurrencyTest, TheShopSellsIt) {
    const Shop::ProductParser parser{Assets::Get<Combat::GearDatabase>(), Assets::Get<Rewards::ChestDatabase>(),
                                     Assets::Get<CustomizationSystem::CustomizationDatabase>()};
    const std::optional<Shop::Product> product =
        parser.Parse(VornGames::Framework::VornHalyx::HalyxIAPProduct{FromJson<Halyx::Billing::Product>(ParseJson(R"({
            "virtualProductName": "stars", "items": {"star": 30},
            "price": {"currencyCode": "USD", "micros": 990000, "localizedText": "$0.99"},
            "properties": {"type": "gem", "label": "Stars", "icon": "shop/gems_handful", "visual": "gem_pack_card"}})"))});
    ASSERT_TRUE(product);
    EXPECT_EQ(Only(product->rewards), (Shop::Reward{RewardType::Currency, "star", 30}));
    GiveRewards(product->rewards);
    EXPECT_EQ(GetBalance("star"), 30);
}

TEST_F(NewCurrencyTest, TheSeasonPassGrantsIt) {
    const Json levels = ParseJson(R"({"seasonPassData": [
        {"currencyRequirement": 10, "reward": {"rewardType": 10, "id": "star", "amount": 4}}]})");
    const auto parsed = Events::SeasonPass::SeasonPassEventConfig::ParseConfig(
        levels,
        {Assets::Get<Combat::GearDatabase>(), Assets::Get<Rewards::ChestDatabase>(),
         Assets::Get<CustomizationSystem::CustomizationDatabase>()},
        "season");
    ASSERT_EQ(parsed.seasonPassData.size(), 1u);
    EXPECT_EQ(parsed.seasonPassData[0].reward, (Shop::Reward{RewardType::Currency, "star", 4}));
    GiveRewards({parsed.seasonPassData[0].reward});
    EXPECT_EQ(GetBalance("star"), 4);
}

TEST_F(NewCurrencyTest, TheBonusMeterGrantsIt) {
    const Events::RewardedMeterEvent meter = Events::RewardedMeterEvent::Parse(
        {.id = "meter",
         .config = ParseJson(R"({"rewards": [{"rewardType": "Currency", "id": "star", "amount": 6, "rewardedCount": 1},
                                             {"rewardType": "Currency", "id": "moon", "amount": 1, "rewardedCount": 2}]})")},
        Assets::Get<Combat::GearDatabase>(), Assets::Get<Rewards::ChestDatabase>());
    ASSERT_EQ(meter.Rewards.size(), 1u) << "no currency is called moon";
    TakeWarnings();
    GiveRewards({meter.Rewards[0].reward});
    EXPECT_EQ(GetBalance("star"), 6);
}

TEST_F(NewCurrencyTest, TheLuckySpinGrantsIt) {
    const Ref<LuckySpinSystem::LuckySpinClaim> claim = Scope().Instantiate<LuckySpinSystem::LuckySpinClaim>();
    const RewardInfoPtr shown = claim->Claim(
        {.item = {.id = "star", .amount = 3}, .type = LuckySpinRewardType::Currency}, {.id = "spin"}, "paid");
    ASSERT_TRUE(shown);
    EXPECT_EQ(dynamic_cast<const CurrencyRewardInfo&>(*shown).Currency, &Assets::Get<CurrencyData>("star"));
    EXPECT_EQ(GetBalance("star"), 3);
}

} // namespace
