/*
 * Checks the two gem prices worked out for a daily offer: what the shop's own packs and rarity
 * rates would ask for the same goods, and what the offer itself asks once converted to gems. The
 * fixture builds a small price configuration in memory, while currencies and cosmetics come from
 * the loaded assets. Sell makes the offers, and an empty optional stands for no price.
 */
#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "game_support/GameTest.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/catalogue/DailyOffer.h"
#include "shop/packs/ShopPrices.h"

namespace Shop {
namespace {

class ShopPricesTest : public Testing::GameTest {
protected:
    // Two packs sell the same chest at 25 and 20 gems, so the lookup has to pick the lower. The
    // coin packs cost 10 / 200 = 0.05 and 250 / 7000, about 0.036, gems a coin, so the larger pack
    // has the better rate.
    ShopPricesTest() {
        config.chestPacks.chestPacks = {{.id = "silver", .chestId = "chest_silver", .gemPrice = 25},
                                        {.id = "silver_sale", .chestId = "chest_silver", .gemPrice = 20}};
        config.coinPacks.coinPacks.resize(2);
        config.coinPacks.coinPacks[0].amount = 200;
        config.coinPacks.coinPacks[0].gemPrice = 10;
        config.coinPacks.coinPacks[1].amount = 7000;
        config.coinPacks.coinPacks[1].gemPrice = 250;
        config.coinMultiplierAccordingToGem = 20;
        config.rewardTypeRarityGemConversionPair = {
            {LuckySpinRewardType::Costume, {{Rarity::Common, 10}, {Rarity::Rare, 40}}},
            {LuckySpinRewardType::CostumeFragment, {{Rarity::Common, 1}, {Rarity::Rare, 2}}}};
    }

    DailyOffer Sell(RewardType type, std::string id, int amount, const CurrencyData* currency, int price) const {
        return {.RewardType = type, .Id = std::move(id), .Amount = amount, .PriceCurrency = currency, .Price = price};
    }

    App::ShopConfigData config;
    const CurrencyDatabase& currencies = Assets::Get<CurrencyDatabase>();
    const CustomizationSystem::CustomizationDatabase& cosmetics =
        Assets::Get<CustomizationSystem::CustomizationDatabase>();
};

TEST_F(ShopPricesTest, TheShopsPriceIsItsCheapestForTheSameThing) {
    struct Case {
        DailyOffer offer;
        std::optional<float> price;
    };
    const CurrencyData* gem = currencies.Gem();
    for (const Case& each : {
             // Two silver chests at the cheaper 20 gems make 40; the offer's own price of 60 plays
             // no part. For coins, 300 * 10 / 200 = 15 and 14000 * 250 / 7000 = 500. Fragments do
             // multiply by the amount: 5 * 2 = 10.
             Case{Sell(RewardType::Chest, "chest_silver", 2, gem, 60), 40.0f},
             Case{Sell(RewardType::Chest, "chest_gold", 1, gem, 60), std::nullopt},
             // No pack of 300 coins: the best rate of those up to it, the pile's.
             Case{Sell(RewardType::Currency, "gold", 300, gem, 20), 15.0f},
             Case{Sell(RewardType::Currency, "gold", 14000, gem, 20), 500.0f},
             // Fewer coins than any pack: the smallest pack's rate.
             Case{Sell(RewardType::Currency, "gold", 100, gem, 20), 5.0f},
             // Cosmetics at their rarity's worth: the viking is common, the ninja rare; a costume is one whatever the
             // amount, and the settings give no epic worth.
             Case{Sell(RewardType::Costume, "viking", 1, gem, 150), 10.0f},
             Case{Sell(RewardType::Costume, "ninja", 2, gem, 150), 40.0f},
             Case{Sell(RewardType::CostumeFragment, "ninja", 5, gem, 150), 10.0f},
             Case{Sell(RewardType::CostumeFragment, "knight", 5, gem, 150), std::nullopt},
             Case{Sell(RewardType::Costume, "nobody", 1, gem, 150), std::nullopt},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", each.offer.Amount, each.offer.Id));
        // Compared exactly, without a float tolerance, so reordering the arithmetic could make a
        // case fail.
        EXPECT_EQ(ShopPrices::GetShopGemPrice(each.offer, config, cosmetics), each.price);
    }
}

TEST_F(ShopPricesTest, AnOffersPriceInGoldCountsAtWhatAGemIsWorth) {
    // At 20 coins a gem, 1500 gold is 75 gems. The price covers the whole offer, so the amount of
    // 3 does not multiply it.
    EXPECT_EQ(ShopPrices::GetOfferGemPrice(Sell(RewardType::Chest, "chest_wood", 3, currencies.Gold(), 1500), config,
                                           currencies),
              75.0f);
    EXPECT_EQ(ShopPrices::GetOfferGemPrice(Sell(RewardType::Chest, "chest_wood", 1, currencies.Gem(), 60), config,
                                           currencies),
              60.0f);
    // The currency is null here, so the answer has to come without reading one.
    DailyOffer free = Sell(RewardType::Currency, "gold", 250, nullptr, 0);
    free.IsFree = true;
    EXPECT_EQ(ShopPrices::GetOfferGemPrice(free, config, currencies), std::nullopt) << "nothing to pay";
}

} // namespace
} // namespace Shop
