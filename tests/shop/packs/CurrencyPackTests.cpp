/*
 * Covers selling currency packs: the free claim, the grant, the payment in gems and the check of a
 * pack's configuration. A free claim stores a day number under the pack's id and is open again
 * only when the server's day is past it, so the day count and the claim have to agree. The fixture
 * listens to two signals of the currency save, one that tells the bars and one for analytics,
 * because a grant and a payment differ in which of them they raise.
 */
#include "app/prefs/ISavableDataFactory.h"
#include "rewards/RewardsTest.h"
#include "shop/packs/CurrencyPackSales.h"
#include "shop/packs/PackPayment.h"
#include "shop/packs/ShopDay.h"

namespace Shop {
namespace {

using ::testing::ElementsAre;

class CurrencyPackTest : public Testing::RewardsTest {
protected:
    static constexpr std::int64_t Noon = 1'800'000'000;
    static constexpr std::int64_t Day = 86'400;

    // Subscribes after the base set-up, and the lambdas write into the fixture's own lists. Tests
    // read `told` for what the bars heard and `placements` for the categories sent to analytics.
    void SetUp() override {
        RewardsTest::SetUp();
        Get<CurrencySave>()->OnCurrencyChanged.Subscribe(Get<CurrencySave>(),
                                                         [this](const std::string& uid) { told.push_back(uid); });
        Get<CurrencySave>()->CurrencyChangeAnalytic.Subscribe(
            Get<CurrencySave>(),
            [this](const Core::CurrencyChangeData& change) { placements.push_back(change.Category); });
    }

    static Ref<CurrencyPackSales> Sales() { return Get<CurrencyPackSales>(); }
    static const Core::CurrencyData& Currency(std::string_view uid) { return Assets::Get<Core::CurrencyData>(uid); }
    static int GetStoredDay(const std::string& key) { return Get<ISavableDataFactory>()->Create(key, 0).Get(); }

    // A valid free pack that tests alter one field at a time. It has a gem price although it is
    // free.
    static CoinPack FreeCoins(std::string id = "coins_pile") {
        CoinPack pack;
        pack.id = std::move(id);
        pack.amount = 200;
        pack.gemPrice = 10;
        pack.isFree = true;
        return pack;
    }

    std::vector<std::string> told;
    std::vector<std::string> placements;
};

TEST(ShopDayTest, CountsWholeUtcDaysOfTheOleDate) {
    struct Case {
        std::int64_t unixSeconds;
        int day;
    };
    // Days are rounded down, not towards zero: -1 second belongs to the day before 1970, 25'568,
    // where plain integer division would give 25'569. 1'800'000'000 seconds are 20'833 whole days,
    // and 20'833 + 25'569 = 46'402. The last row is the final second of 1 January 2099, whose day
    // number is the one stored for a claim that is used up.
    for (const Case& each : {Case{0, 25'569},
                             {86'399, 25'569},
                             {86'400, 25'570},
                             {-1, 25'568},
                             {1'800'000'000, 46'402},
                             {4'070'908'800 + 86'399, ShopDay::ClaimedForever}}) {
        SCOPED_TRACE(each.unixSeconds);
        EXPECT_EQ(ShopDay::FromUnixSeconds(each.unixSeconds), each.day);
    }
}

TEST_F(CurrencyPackTest, AFreeClaimIsTakenOnceEverAndOnlyWithServerTime) {
    const CoinPack pack = FreeCoins();
    CoinPack paid = FreeCoins("coins_sack");
    paid.isFree = false;
    // Neither the question nor the claim may succeed before the server's day is known.
    EXPECT_FALSE(Sales()->IsFreeAvailable(pack)) << "no server time yet";
    EXPECT_FALSE(Sales()->TryClaimFree(pack, Currency("gold"), "claim"));

    SetServerTime(Noon);
    EXPECT_FALSE(Sales()->IsFreeAvailable(paid));
    const float before = GetBalance("gold");
    ASSERT_TRUE(Sales()->TryClaimFree(pack, Currency("gold"), "claim"));
    EXPECT_EQ(GetBalance("gold"), before + 200);
    // The day of the claim is not what is stored. The far day is, which is why the offer stays
    // shut on the following day too.
    EXPECT_EQ(GetStoredDay("coins_pile_free"), ShopDay::ClaimedForever);
    EXPECT_FALSE(Sales()->TryClaimFree(pack, Currency("gold"), "claim"));
    EXPECT_TRUE(Sales()->IsFreeAvailable(FreeCoins("coins_other"))) << "each pack has its own claim";

    SetServerTime(Noon + Day);
    EXPECT_FALSE(Sales()->IsFreeAvailable(pack)) << "not the next day either";
    SetServerTime(4'070'908'800 + Day - 1);
    EXPECT_FALSE(Sales()->IsFreeAvailable(pack)) << "used up to the end of 1 January 2099";
    // One second after the last refusal the day number is 72'687, one more than the stored 72'686,
    // and the pack counts as available again.
    SetServerTime(4'070'908'800 + Day);
    EXPECT_TRUE(Sales()->IsFreeAvailable(pack));

    Restart();
    EXPECT_EQ(GetStoredDay("coins_pile_free"), ShopDay::ClaimedForever);
    EXPECT_EQ(GetBalance("gold"), before + 200);
}

TEST_F(CurrencyPackTest, AGrantHoldsTheAmountAtOnceAndLeavesTheBarsToTheFlight) {
    CurrencyPack tickets = FreeCoins("tickets_pair");
    tickets.currencyUid = "ticket";
    tickets.amount = 2;
    const float before = GetBalance("ticket");
    Sales()->Grant(tickets, Currency("ticket"), "shop_ticket_pack");
    EXPECT_EQ(GetBalance("ticket"), before + 2);
    // The balance has already risen, yet no change was announced to the bars. Only analytics heard
    // of the grant.
    EXPECT_THAT(told, ElementsAre());
    EXPECT_THAT(placements, ElementsAre("shop_ticket_pack"));
    EXPECT_EQ(CurrencyPackSales::GetGoldPlacement(tickets, "rewarded"), "shop_coin_pack_tickets_pair_rewarded");
}

TEST_F(CurrencyPackTest, APriceIsPaidFromAnEqualBalanceAndNeverFromTooLittle) {
    struct Case {
        float balance;
        int price;
        bool pays;
        float after;
    };
    for (const Case& each : {Case{10, 10, true, 0}, {9.5f, 10, false, 9.5f}, {60, 25, true, 35}, {5, -3, false, 5}}) {
        SCOPED_TRACE(each.price);
        SetBalance("gem", each.balance);
        // Setting the balance may itself raise the signals, so the lists are emptied afterwards
        // and hold only what the payment does.
        told.clear();
        placements.clear();
        // A payment goes through when the balance is at least the price: 10 of 10 leaves 0, and
        // 9.5 of 10 is refused untouched. A price of -3 is refused too, as subtracting it would
        // turn 5 gems into 8.
        EXPECT_EQ(Get<PackPayment>()->TryPay(Currency("gem"), each.price, "shop_coin_pack"), each.pays);
        EXPECT_EQ(GetBalance("gem"), each.after);
        EXPECT_EQ(told.size(), each.pays ? 1u : 0u) << "a spend tells the bars";
        EXPECT_EQ(placements.size(), each.pays ? 1u : 0u);
        EXPECT_EQ(TakeErrors().size(), each.price < 0 ? 1u : 0u) << "a negative price is a bad configuration";
    }
}

TEST_F(CurrencyPackTest, ABadPackIsFoundBeforeItIsShown) {
    // Applies one change to a fresh valid pack, so each fault is found by itself. No value means
    // that the pack may be shown.
    const auto withPack = [](auto change) {
        CoinPack pack = FreeCoins();
        change(pack);
        return CurrencyPackSales::FindFault(pack, Currency("gold"));
    };
    EXPECT_EQ(withPack([](CoinPack&) {}), std::nullopt);
    EXPECT_NE(withPack([](CoinPack& pack) { pack.id.clear(); }), std::nullopt);
    EXPECT_NE(withPack([](CoinPack& pack) { pack.amount = 0; }), std::nullopt);
    EXPECT_NE(withPack([](CoinPack& pack) { pack.amount = 2'000'000'000; }), std::nullopt);
    EXPECT_NE(withPack([](CoinPack& pack) { pack.gemPrice = -5; }), std::nullopt);
    // A price of zero is a fault even though the pack is marked free.
    EXPECT_NE(withPack([](CoinPack& pack) { pack.gemPrice = 0; }), std::nullopt);
    EXPECT_NE(withPack([](CoinPack& pack) { pack.currencyUid = "ticket"; }), std::nullopt)
        << "a ticket pack in the coin list";
}

} // namespace
} // namespace Shop
