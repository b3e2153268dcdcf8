/*
 * Tests how tickets refill over time and how a match is paid for. The refill tests set a balance
 * and move the server time instead of waiting, then compare the balance, the timer's end and the
 * time left. The payment test queues charges on one request object and watches the balance and the
 * logged events.
 */
#include "rewards/RewardsTest.h"
#include "shop/currency/CurrencyRefillManager.h"
#include "shop/currency/PendingPlayRequest.h"

namespace Shop {
namespace {

using std::chrono::seconds;

class ShopCurrencyTest : public Testing::RewardsTest {
protected:
    static constexpr std::int64_t Noon = 1'800'000'000;

    static const CurrencyData& Ticket() { return Assets::Get<CurrencyData>("ticket"); }
    // The end of the refill timer in Unix seconds, where 0 means that no refill is running.
    static std::int64_t GetEnd() {
        return static_cast<std::int64_t>(Get<TimerUtil>()->GetTimerUnixTime("ticketRefill"));
    }
};

TEST_F(ShopCurrencyTest, TicketsCatchUpWithTheTimeAway) {
    struct Case {
        float before;
        std::int64_t overdue;
        float after;
        /// Until the next ticket; 0 for a cleared timer.
        std::int64_t wait;
    };
    // In the fourth case one ticket falls due at Noon and another at Noon + 1800, so 1 becomes 3
    // and a full wait of 1800 s begins. At 5 tickets the refill stops and its timer is cleared,
    // however long the player was away.
    for (const Case& each :
         {Case{3, -1, 3, 1}, {3, 600, 4, 600}, {3, 2400, 5, 0}, {1, 1800, 3, 1800}, {0, 999'999, 5, 0}}) {
        SCOPED_TRACE(each.overdue);
        SetBalance("ticket", each.before);
        Get<TimerUtil>()->SetTimer("ticketRefill", Noon);
        SetServerTime(Noon + each.overdue);
        EXPECT_EQ(Get<CurrencyRefillManager>()->GetRemainingTime(Ticket()), seconds{each.wait});
        EXPECT_EQ(GetBalance("ticket"), each.after);
        EXPECT_EQ(GetEnd(), each.wait == 0 ? 0 : Noon + each.overdue + each.wait);
    }
}

TEST_F(ShopCurrencyTest, TheRefillRunsByItselfOnceServerTimeIsKnown) {
    SetBalance("ticket", 4);
    RunFor(0.5);
    EXPECT_EQ(GetEnd(), 0);
    // Before this call no timer starts, although 4 tickets leave room for a fifth.
    SetServerTime(Noon);
    RunFor(2.5);
    EXPECT_EQ(Get<CurrencyRefillManager>()->GetRefillTime(Ticket()), "29m 58s");
    SetServerTime(Noon + 1800);
    RunFor(0.2);
    EXPECT_EQ(GetBalance("ticket"), 5);

    EXPECT_EQ(CurrencyRefillManager::FormatTimeText(seconds{3600}), "60m 0s");
    EXPECT_EQ(CurrencyRefillManager::FormatTimeText(seconds{3601}), "1h 0m 1s");
}

TEST_F(ShopCurrencyTest, AMatchIsPaidForOnceAndOnlyIfItStarts) {
    const auto pending = Scope().Instantiate<PendingPlayRequest>();
    SetBalance("ticket", 9);
    pending->AddRequest(&Ticket(), -4, "cancelled");
    // Reset drops the charge of 4 queued above. Were it kept, the balance would end at 0 instead
    // of 4.
    pending->Reset();

    std::vector<float> seen;
    pending->AddRequest(&Ticket(), -3, "a");
    pending->AddRequest(&Ticket(), -2, "b");
    pending->AddCallback({pending, [&] { seen.push_back(GetBalance("ticket")); }});
    pending->ProcessAllRequests();
    // The second run finds nothing left to charge or call. The callback ran once, after both
    // charges: 9 - 3 - 2 = 4.
    pending->ProcessAllRequests();
    EXPECT_THAT(seen, ::testing::ElementsAre(4));
    EXPECT_EQ(GetBalance("ticket"), 4);
    EXPECT_EQ(GetEvents("currency_change").back()["category"], "b");
}

} // namespace
} // namespace Shop
