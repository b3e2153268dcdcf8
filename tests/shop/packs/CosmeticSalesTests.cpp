/*
 * Looks up where a cosmetic item is on sale, first among the lucky spin packs and then among the
 * daily offers. Both lookups take the item's id and the reward types that count as that item,
 * return whether something was found, and write the find into a parameter. The tables hold ids
 * shared between kinds, so a match on the id alone would give a wrong answer. Rarity steers only
 * the search through the packs; offers go by their order.
 */
#include "rewards/customization/CosmeticData.h"
#include "shop/packs/CosmeticSales.h"

#include <gtest/gtest.h>

namespace Shop::CosmeticSales {
namespace {

using CustomizationSystem::CosmeticRarity;
using SpinType = LuckySpinRewardType;

// Takes the ids by value and moves each into its prize, so callers can pass a braced list. All
// prizes have weight 1, since weight plays no part in these lookups.
App::LuckySpinRewardData Prizes(SpinType type, std::vector<std::string> ids) {
    App::LuckySpinRewardData category{.rewardType = type, .weight = 1};
    for (std::string& id : ids)
        category.rewardItems.push_back({.id = std::move(id), .amount = 1, .weight = 1});
    return category;
}

LuckySpinPack Pack(std::string id, App::Rarity rarity, std::vector<App::LuckySpinRewardData> prizes) {
    return {.id = std::move(id), .rarity = rarity, .rewardData = std::move(prizes)};
}

DailyOffer Offer(std::string offerId, RewardType type, std::string id) {
    return {.OfferId = std::move(offerId), .RewardType = type, .Id = std::move(id), .Amount = 1};
}

TEST(CosmeticSalesTest, LuckySpinPackOfTheItemsRarityComesFirstElseTheShopsOrder) {
    // The list mixes pack types, and the coin pack in front has to be passed over. `epic_wheel`
    // holds "sparks" both as a coin prize and as a trail, and `mythic_wheel` has a trail category
    // with no prizes in it.
    const IShopPacks packs{
        CoinPack{},
        Pack("common_wheel", App::Rarity::Common, {Prizes(SpinType::Trail, {"leaves", "sparks"})}),
        Pack("epic_wheel", App::Rarity::Epic,
             {Prizes(SpinType::Coin, {"sparks"}), Prizes(SpinType::Trail, {"sparks"})}),
        Pack("epic_wheel_2", App::Rarity::Epic, {Prizes(SpinType::Trail, {"sparks", "comet"})}),
        Pack("mythic_wheel", App::Rarity::Mythic, {Prizes(SpinType::Costume, {"ninja"}), Prizes(SpinType::Trail, {})}),
    };
    // The cases keep only spans over these arrays, so the arrays have to live as long as the table
    // does.
    const SpinType trail[] = {SpinType::Trail};
    const SpinType costume[] = {SpinType::CostumeFragment, SpinType::Costume};
    struct Case {
        const char* id;
        CosmeticRarity rarity;
        std::span<const SpinType> types;
        const char* pack; // empty: nowhere
    };
    const Case cases[] = {
        // Of its own rarity first, the first such pack in the shop's order.
        {"sparks", CosmeticRarity::Epic, trail, "epic_wheel"},
        // None of its rarity holds it: the first pack in the shop's order that does.
        {"leaves", CosmeticRarity::Epic, trail, "common_wheel"},
        {"comet", CosmeticRarity::Common, trail, "epic_wheel_2"},
        // A prize of another kind with the same id is not the item.
        {"ninja", CosmeticRarity::Mythic, trail, ""},
        {"ninja", CosmeticRarity::Common, costume, "mythic_wheel"},
        {"unknown", CosmeticRarity::Common, trail, ""},
    };
    for (const Case& each : cases) {
        // A fresh marker for each case shows that a failed search leaves the caller's pack alone.
        // For "sparks" and Epic, `common_wheel` comes earlier and holds the trail too, yet
        // `epic_wheel` must be the answer.
        LuckySpinPack found{.id = "untouched"};
        EXPECT_EQ(IsItemSellOnLuckySpins(packs, each.id, each.rarity, found, each.types), *each.pack != '\0')
            << each.id;
        EXPECT_EQ(found.id, *each.pack ? each.pack : "untouched") << each.id;
    }
}

TEST(CosmeticSalesTest, DailyOfferOfTheItemsOwnKindsInTheEventsOrder) {
    // "ninja" appears under three kinds and "leaves" under two, so each search has to skip offers
    // whose id fits but whose type does not: the gold offer `e_0` is never the costume.
    const DailyOffer offers[] = {
        Offer("e_0", RewardType::Gold, "ninja"),     Offer("e_1", RewardType::CostumeFragment, "ninja"),
        Offer("e_2", RewardType::Costume, "ninja"),  Offer("e_3", RewardType::Costume, "pirate"),
        Offer("e_4", RewardType::Costume, "leaves"), Offer("e_5", RewardType::Trail, "leaves"),
    };
    const RewardType costume[] = {RewardType::CostumeFragment, RewardType::Costume};
    const RewardType trail[] = {RewardType::Trail};
    const RewardType smashFX[] = {RewardType::SmashFX};
    struct Case {
        const char* id;
        std::span<const RewardType> types;
        const char* offerId; // empty: nowhere
    };
    const Case cases[] = {
        // Sold as fragments before the whole costume comes in the event: the fragments' offer leads.
        {"ninja", costume, "e_1"},
        {"pirate", costume, "e_3"},
        // A trail only through a trail's offer, though a costume shares its id.
        {"leaves", trail, "e_5"},
        {"leaves", smashFX, ""},
        {"cowboy", costume, ""},
    };
    for (const Case& each : cases) {
        DailyOffer found{.OfferId = "untouched"};
        EXPECT_EQ(IsItemSellOnOffers(offers, each.id, found, each.types), *each.offerId != '\0') << each.id;
        EXPECT_EQ(found.OfferId, *each.offerId ? each.offerId : "untouched") << each.id;
    }
    DailyOffer found;
    // With fragments left out of the types, `e_0` and `e_1` are both passed over and the whole
    // costume's offer `e_2` is found.
    const RewardType onlyCostume[] = {RewardType::Costume};
    ASSERT_TRUE(IsItemSellOnOffers(offers, "ninja", found, onlyCostume));
    EXPECT_EQ(found.OfferId, "e_2");
}

} // namespace
} // namespace Shop::CosmeticSales
