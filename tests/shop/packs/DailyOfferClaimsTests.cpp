/*
 * Claims daily offers for an ad, for free or by purchase, and checks what is granted and when an
 * offer counts as sold out. Marks and counters are stored under the offer's id, so they survive a
 * restart and a new id starts without them. Which rule ends an offer depends on it: an ad limit
 * with a cooldown, a stored sale, or a costume the player already owns. Ad and free claims need
 * server time.
 */
#include "app/prefs/ISavableDataFactory.h"
#include "rewards/RewardsTest.h"
#include "shop/packs/DailyOfferClaims.h"

namespace Shop {
namespace {

class DailyOfferClaimsTest : public Testing::RewardsTest {
protected:
    /// 2030-01-07, 12:00 UTC.
    static constexpr std::int64_t Noon = 1'894'017'600;

    static Ref<DailyOfferClaims> Claims() { return Get<DailyOfferClaims>(); }
    // The offer with a limit: two ads of 5 gems each, then an hour's wait.
    static DailyOffer GemsForAds() {
        return {.OfferId = "day_1",
                .RewardType = RewardType::Currency,
                .Id = "gem",
                .Amount = 5,
                .IsRewarded = true,
                .RewardedLimit = 2,
                .RewardedCooldown = 3600};
    }
    static DailyOffer Paid(RewardType type, std::string id, int amount = 1) {
        return {.OfferId = "day_2",
                .RewardType = type,
                .Id = std::move(id),
                .Amount = amount,
                .PriceCurrency = &Assets::Get<CurrencyData>("gem"),
                .Price = 90};
    }
    // Reads -1 where nothing was stored, so a counter put back to 0 can be told from one that
    // never existed.
    static int GetStored(const std::string& key) { return Get<ISavableDataFactory>()->Create(key, -1).Get(); }
    // A missing mark and one stored as false read the same here.
    static bool IsStored(const std::string& key) { return Get<ISavableDataFactory>()->Create(key, false).Get(); }
};

TEST_F(DailyOfferClaimsTest, AdsGrantUpToTheLimitThenWaitOutTheCooldownAcrossARestart) {
    SetServerTime(Noon);
    const float gems = GetBalance("gem");
    for (int ad = 0; ad < 2; ++ad) {
        ASSERT_FALSE(Claims()->IsSoldOut(GemsForAds())) << ad;
        ASSERT_TRUE(Claims()->ClaimRewarded(GemsForAds()));
    }
    EXPECT_EQ(GetBalance("gem"), gems + 10);
    EXPECT_EQ(GetEvents("currency_change").back()["category"], "shop_offer_pack__rewarded");
    EXPECT_TRUE(Claims()->IsSoldOut(GemsForAds()));
    // Both ads were taken at the same server second, so the whole hour is left. The time to rearm
    // is one second longer than the cooldown.
    EXPECT_EQ(Claims()->GetFloatingMessage(GemsForAds()), "Comeback in\n1h 0m 0s");
    EXPECT_EQ(Claims()->GetSecondsToRearm(GemsForAds()), 3601);

    Restart();
    // 3541 of the 3600 seconds have passed, which leaves 59. The hours drop out of the text when
    // there are none.
    SetServerTime(Noon + 3541);
    EXPECT_TRUE(Claims()->IsSoldOut(GemsForAds()));
    EXPECT_EQ(Claims()->GetFloatingMessage(GemsForAds()), "Comeback in\n0m 59s");
    // A server time of 0 puts the game back to having none, so the time left cannot be told and
    // the message names no time.
    SetServerTime(0);
    EXPECT_TRUE(Claims()->IsSoldOut(GemsForAds())) << "without server time the limit holds";
    EXPECT_EQ(Claims()->GetFloatingMessage(GemsForAds()), "Comeback later!");
    EXPECT_FALSE(Claims()->ClaimRewarded(GemsForAds())) << "a watched ad gives nothing without server time";

    SetServerTime(Noon + 3600);
    EXPECT_FALSE(Claims()->IsSoldOut(GemsForAds()));
    // Once the cooldown is over and the offer has been asked about, the counter is back at 0, so
    // the next round has its full limit. No gems came with the reset.
    EXPECT_EQ(GetStored("day_1_rewarded_count"), 0);
    EXPECT_EQ(GetBalance("gem"), gems + 10);
}

TEST_F(DailyOfferClaimsTest, AFreeClaimIsTakenOnceAndThenAdsWithoutLimit) {
    // No ad limit is set here, and so the stored sale does not end the offer: ads keep paying
    // after the free claim.
    DailyOffer gift{
        .OfferId = "day_0", .RewardType = RewardType::Currency, .Id = "gold", .Amount = 250, .IsFree = true};
    EXPECT_FALSE(Claims()->ClaimFree(gift)) << "not without server time";
    SetServerTime(Noon);
    const float gold = GetBalance("gold");
    ASSERT_TRUE(Claims()->ClaimFree(gift));
    EXPECT_FALSE(Claims()->ClaimFree(gift));
    EXPECT_TRUE(IsStored("day_0_free"));
    EXPECT_TRUE(IsStored("day_0_sold"));
    for (int ad = 0; ad < 5; ++ad) {
        EXPECT_FALSE(Claims()->IsSoldOut(gift));
        EXPECT_TRUE(Claims()->ClaimRewarded(gift));
    }
    // One free claim and five ads make 6 × 250 = 1500 gold; the refused second claim added
    // nothing.
    EXPECT_EQ(GetBalance("gold"), gold + 6 * 250);

    gift.OfferId = "day2_0";
    EXPECT_TRUE(Claims()->IsFreeUnused(gift)) << "the next day's offer starts afresh";
}

TEST_F(DailyOfferClaimsTest, APaidOfferIsSoldOnceAndACostumeOfferEndsWithTheCostume) {
    const DailyOffer pan = Paid(RewardType::Gear, "frying_pan", 3);
    const int copies = GetCopies("frying_pan");
    EXPECT_FALSE(Claims()->IsSoldOut(pan));
    EXPECT_FALSE(Claims()->GrantPurchase(pan, DailyOfferClaims::Paid).items.empty());
    EXPECT_EQ(GetCopies("frying_pan"), copies + 3);
    EXPECT_TRUE(Claims()->IsSoldOut(pan));
    EXPECT_EQ(Claims()->GetFloatingMessage(pan), "Comeback tomorrow!");

    // Fragments that complete the costume sell out both its offers, whatever was stored.
    const DailyOffer shards = Paid(RewardType::CostumeFragment, "ninja", 20);
    DailyOffer costume = Paid(RewardType::Costume, "ninja");
    // An id of its own keeps the pan's sale from counting for the costume, so owning the costume
    // is the only thing that can end this offer.
    costume.OfferId = "day_3";
    EXPECT_FALSE(Claims()->IsSoldOut(costume));
    Claims()->GrantPurchase(shards, DailyOfferClaims::Paid);
    EXPECT_TRUE(Cosmetics()->HasCostume("ninja"));
    EXPECT_TRUE(Claims()->IsSoldOut(costume));
}

TEST_F(DailyOfferClaimsTest, EveryChestIsOpenedBeforeAnyIsRevealed) {
    const float gold = GetBalance("gold");
    // The grant holds one list of rewards for each chest. The gold is in the balance and the sale
    // is stored as soon as the call returns, before anything is shown.
    const DailyOfferClaims::Grant grant =
        Claims()->GrantPurchase(Paid(RewardType::Chest, "chest_wood", 3), DailyOfferClaims::Paid);
    ASSERT_EQ(grant.chests.size(), 3u);
    for (const RewardInfos& chest : grant.chests)
        EXPECT_FALSE(chest.empty());
    EXPECT_GT(GetBalance("gold"), gold) << "leaving during the reveals loses none";
    EXPECT_TRUE(IsStored("day_2_sold"));
}

} // namespace
} // namespace Shop
