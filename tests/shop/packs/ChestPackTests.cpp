/*
 * Opens chest packs from the shop, paid or for an ad, and checks the rewards, the analytics events
 * and the stored claim day. The kind of opening ends up in the currency event's category, and only
 * an ad opening leaves a day behind. That day is compared with the server's UTC day, so
 * availability needs server time and survives a restart through the preferences.
 */
#include "app/prefs/ISavableDataFactory.h"
#include "rewards/RewardsTest.h"
#include "shop/packs/ChestPackOpening.h"

namespace Shop {
namespace {

class ChestPackTest : public Testing::RewardsTest {
protected:
    /// 2030-01-07, 23:00 UTC.
    static constexpr std::int64_t LateEvening = 1'894'057'200;

    static Ref<ChestPackOpening> Opening() { return Get<ChestPackOpening>(); }
    static App::ChestPack Silver() {
        return {.id = "pack_silver", .chestId = "chest_silver", .gemPrice = 25, .isRewarded = true};
    }
    // The default of -1 stands for a day that was never stored, so a test can tell no claim from a
    // claim on any real day.
    static int GetStoredDay() { return Get<ISavableDataFactory>()->Create("pack_silver_rewarded", -1).Get(); }
};

TEST_F(ChestPackTest, APaidChestIsGrantedAndRevealedAsItWasRolled) {
    const float gold = GetBalance("gold");
    const RewardInfos rewards = Opening()->Open(Silver(), ChestPackOpening::Paid);
    ASSERT_FALSE(rewards.empty());

    const auto changes = GetEvents("currency_change");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back()["category"], "iap_chest_open_chest_silver_paid");
    EXPECT_GT(GetBalance("gold"), gold);
    const auto opens = GetEvents("chest_open");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0]["chest_type"], "chest_silver");
    EXPECT_EQ(opens[0]["chest_placement"], "iap_shop");
    // Gems buy as often as the player likes: no ad claim is recorded.
    EXPECT_EQ(GetStoredDay(), -1);
}

TEST_F(ChestPackTest, AnAdChestCanBeTakenOnceAUtcDay) {
    App::ChestPack neverForAds = Silver();
    neverForAds.isRewarded = false;
    EXPECT_FALSE(Opening()->IsRewardedAvailable(Silver())) << "no server time";

    // Seconds 1'894'057'200 hold 21'921 whole days since 1970, and 25'569 days lie before that in
    // this count, which makes the stored day 47'490.
    SetServerTime(LateEvening);
    EXPECT_FALSE(Opening()->IsRewardedAvailable(neverForAds));
    EXPECT_TRUE(Opening()->IsRewardedAvailable(Silver()));
    EXPECT_FALSE(Opening()->Open(Silver(), ChestPackOpening::Rewarded).empty());
    EXPECT_EQ(GetEvents("currency_change").back()["category"], "iap_chest_open_chest_silver_rewarded");
    EXPECT_FALSE(Opening()->IsRewardedAvailable(Silver()));
    // Days since the end of 1899, as the backend's other day counts go.
    EXPECT_EQ(GetStoredDay(), 47'490);

    Restart();
    // 3599 seconds after 23:00 is 23:59:59, still day 47'490. One second more starts day 47'491
    // and the chest is there again, though less than a day has passed since the claim.
    SetServerTime(LateEvening + 3599);
    EXPECT_FALSE(Opening()->IsRewardedAvailable(Silver()));
    SetServerTime(LateEvening + 3600);
    EXPECT_TRUE(Opening()->IsRewardedAvailable(Silver()));
}

TEST_F(ChestPackTest, ABadPackGrantsNothing) {
    App::ChestPack unknown = Silver();
    unknown.chestId = "chest_of_nothing";
    const float gold = GetBalance("gold");
    // An unknown chest and an unknown kind of opening are each turned down with one error and an
    // empty result, before any gold or event is produced.
    EXPECT_TRUE(Opening()->Open(unknown, ChestPackOpening::Paid).empty());
    EXPECT_TRUE(Opening()->Open(Silver(), "gift").empty());
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(GetBalance("gold"), gold);
    EXPECT_TRUE(GetEvents("chest_open").empty());
}

} // namespace
} // namespace Shop
