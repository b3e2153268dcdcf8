/*
 * Claims the free gear chest for a watched ad and checks each way a claim can end. The fake ads
 * replace the provider in the framework's gateway, so a claim runs up to the ad, waits for the
 * test's answer, and then grants or refuses. The daily count is kept under the chest's id and
 * falls back to 0 at midnight by the player's wall clock, while a grant also needs server time.
 * Tests therefore set the two clocks separately.
 */
#include "app/configs/ShopConfigs.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/RewardsTest.h"
#include "rewards/chests/ChestData.h"
#include "shop/packs/FakeAds.h"
#include "shop/packs/FreeGearChest.h"

namespace Shop {
namespace {

using namespace std::chrono;
using Result = FreeGearChest::ClaimResult;

class FreeGearChestTest : public Testing::RewardsTest {
protected:
    // The provider is swapped before a test makes its first claim, and a limit of 2 lets a test
    // reach it in two ads.
    void SetUp() override {
        RewardsTest::SetUp();
        ads = Scope().Instantiate<Testing::FakeAds>();
        Get<VornGames::Framework::IVornFrameworkGateway>()->Services.Ad = ads;
        SetLimit(2);
    }

    static Ref<FreeGearChest> Chest() { return Get<FreeGearChest>(); }
    static void SetLimit(int limit) { Get<App::ShopConfigs>()->GetData().gearFreeChestDailyLimit = limit; }
    /// Puts the player's wall clock at that time of the day.
    static void SetLocalTime(seconds sinceMidnight) {
        // Moves only the offset from UTC, not the clock itself: at 10:00 UTC, asking for 23:59
        // sets it to 13 hours 59 minutes. Fractions of a second are dropped from the UTC time, so
        // the wall clock may stand up to a second past the time asked for.
        const UtcTime now = Clock::GetUtcNow();
        const seconds utcTime = floor<seconds>(now - floor<days>(now));
        Clock::SetVirtualLocalOffset(sinceMidnight - utcTime);
    }

    FreeGearChest::Claim Claim(bool watched) {
        const Task<FreeGearChest::Claim> claim = Chest()->ClaimRewarded();
        // Waits for the ad or for the end of the claim, since a refused claim never shows an ad.
        // Without the second condition a refusal would use up the whole wait, and without the
        // check on `IsShowing` the ad would be finished when there is none.
        if (RunUntil([&] { return ads->IsShowing() || claim.IsDone(); }) && ads->IsShowing())
            ads->Finish(watched);
        return Await(claim);
    }

    Ref<Testing::FakeAds> ads;
};

TEST_F(FreeGearChestTest, TheLimitHoldsUntilTheNextLocalMidnight) {
    SetServerTime();
    SetLocalTime(hours{23} + minutes{59});
    const float gold = GetBalance("gold");
    const FreeGearChest::Claim first = Claim(true);
    EXPECT_EQ(first.result, Result::Granted);
    EXPECT_FALSE(first.rewards.empty());
    EXPECT_GT(GetBalance("gold"), gold);
    EXPECT_EQ(GetEvents("currency_change").back()["category"], "gear_free_chest_pack");
    EXPECT_FALSE(Chest()->IsSoldOut());

    SetLocalTime(hours{23} + minutes{59} + seconds{30});
    EXPECT_EQ(Claim(true).result, Result::Granted);
    EXPECT_THAT(ads->shownPlacements, ::testing::ElementsAre("gear_free_chest_pack", "gear_free_chest_pack"));
    EXPECT_TRUE(Chest()->IsSoldOut());
    EXPECT_EQ(Claim(true).result, Result::SoldOut);
    // The refused third claim showed no ad, so nobody watches one for nothing.
    EXPECT_EQ(ads->shownPlacements.size(), 2u);
    // Half a minute to midnight, give or take the second that the frames have taken.
    const double left = duration<double>(Chest()->GetTimeToReset()).count();
    EXPECT_NEAR(left, 29.5, 0.5);

    // Kept in the preferences, under the chest's id.
    Restart();
    // The limit was set in the running configuration, so it is put back after the restart, as is
    // the server time. The count comes from the preferences.
    SetLimit(2);
    SetServerTime();
    EXPECT_EQ(Get<ISavableDataFactory>()->Create("chest_wood_rewarded_count", 0).Get(), 2);
    // Stops about a second and a half before midnight, and the next run of 3 ends about as far
    // after it. The margins absorb the second that frames may take.
    RunFor(left - 1.5);
    Chest()->CheckCoolDown();
    EXPECT_TRUE(Chest()->IsSoldOut());
    RunFor(3);
    Chest()->CheckCoolDown();
    EXPECT_FALSE(Chest()->IsSoldOut());
    EXPECT_EQ(Chest()->GetCount(), 0);
}

TEST_F(FreeGearChestTest, NothingIsGrantedWithoutAWatchedAdAndServerTime) {
    const float gold = GetBalance("gold");
    EXPECT_EQ(Claim(true).result, Result::NoServerTime);
    EXPECT_TRUE(ads->shownPlacements.empty()) << "no ad is watched for a chest that cannot be given";

    SetServerTime();
    ads->hasRewarded = false;
    EXPECT_EQ(Claim(true).result, Result::NoAd);
    ads->hasRewarded = true;
    EXPECT_EQ(Claim(false).result, Result::NotWatched);

    // The first claim is left open at its ad, so the second meets it and is refused without
    // showing another. Finishing the ad then settles the first claim as usual.
    const Task<FreeGearChest::Claim> first = Chest()->ClaimRewarded();
    EXPECT_EQ(Await(Chest()->ClaimRewarded()).result, Result::Busy) << "one ad at a time";
    ads->Finish(true);
    EXPECT_EQ(Await(first).result, Result::Granted);

    SetLimit(0);
    EXPECT_TRUE(Chest()->IsSoldOut());
    EXPECT_EQ(Claim(true).result, Result::SoldOut);
    // Of all the claims above, only the granted one was counted. A limit of 0 closes the chest.
    EXPECT_EQ(Chest()->GetCount(), 1);
    EXPECT_GT(GetBalance("gold"), gold);
}

TEST_F(FreeGearChestTest, AnUnknownChestFallsBackToTheChestForAnAd) {
    // The fallback chest is set explicitly, so the test does not depend on the one in the
    // database.
    Edit<Rewards::ChestDatabase>().FreeWithAdChest = &Assets::Get<Rewards::ChestData>("chest_silver");
    Get<App::ShopConfigs>()->GetData().gearFreeChestID = "chest_of_nothing";
    SetServerTime();
    EXPECT_EQ(Chest()->GetChest()->Id, "chest_silver");
    EXPECT_EQ(Claim(true).result, Result::Granted);
    // The count is kept under the id of the chest that was given, not under the unknown id from
    // the configuration.
    EXPECT_EQ(Get<ISavableDataFactory>()->Create("chest_silver_rewarded_count", 0).Get(), 1);
}

TEST(FreeGearChestTimes, MidnightIsTheWallClocks) {
    const UtcTime morning = sys_days{2030y / January / 7} + hours{8};
    EXPECT_EQ(FreeGearChest::GetTimeToLocalMidnight(morning, {}), hours{16});
    // 08:00 UTC less 9 hours is 23:00 the evening before, so one hour is left. In the next case 16
    // hours more land exactly on midnight, and the answer is the full day ahead, not zero.
    EXPECT_EQ(FreeGearChest::GetTimeToLocalMidnight(morning, -hours{9}), hours{1});
    EXPECT_EQ(FreeGearChest::GetTimeToLocalMidnight(morning, hours{16}), hours{24});
    // The wall clock shows 13:30:01.5, which leaves 10:29:58.5. The half second is cut off, not
    // rounded up.
    EXPECT_EQ(FreeGearChest::GetTimeToLocalMidnight(morning + milliseconds{1500}, hours{5} + minutes{30}),
              hours{10} + minutes{29} + seconds{58});

    EXPECT_EQ(FreeGearChest::FormatTimeLeft(hours{7} + minutes{5} + seconds{9}), "07h 05m 09s");
    // A time already past is shown as zero, so a late frame never shows a negative countdown.
    EXPECT_EQ(FreeGearChest::FormatTimeLeft(-seconds{5}), "00h 00m 00s");
}

} // namespace
} // namespace Shop
