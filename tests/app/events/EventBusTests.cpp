/*
 * Checks who receives a published message, in which order, and what happens when a listener throws
 * or changes the subscriptions. The fan owns the subscriptions and either adds up points or leaves
 * log lines that show who was reached.
 */
#include "app/events/EventBus.h"
#include "game_support/GameTest.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Scored {
    int points;
};
struct Cheered {};

struct Fan : Object {
    int heard = 0;
    void OnScored(const Scored& scored) { heard += scored.points; }
};

struct EventBusTest : Testing::GameTest {
    Ref<IEventBus> bus = Get<IEventBus>();
    Owned<Fan> fan = Make<Fan>();
};

TEST_F(EventBusTest, SubscriptionsCountOneByOneWithinTheirDomain) {
    bus->Subscribe<Scored>(fan.Get(), &Fan::OnScored);
    bus->Subscribe<Scored>(fan.Get(), &Fan::OnScored);
    bus->Publish(Scored{1});
    bus->Publish(Scored{1000}, "elsewhere");
    // Removes one of the two equal subscriptions. The first message counted twice and the last
    // counts once, so 1 + 1 + 10 makes 12, and the 1000 for another domain is not heard.
    bus->Unsubscribe<Scored>(fan, &Fan::OnScored);
    bus->Publish(Scored{10});
    EXPECT_EQ(fan->heard, 12);

    bus->Unsubscribe<Scored>(fan, &Fan::OnScored, "elsewhere");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("subscription to remove for domain(elsewhere)")));

    const Fan* gone = fan.Get();
    fan.Reset();
    bus->Publish(Scored{100});
    EXPECT_EQ(gone->heard, 12);
}

TEST_F(EventBusTest, NestedMessagesAreDeliveredFirstAndAFailureReachesThePublisher) {
    bus->Subscribe<Cheered>(fan, [] { Log::Info("cheer"); });
    // The inner message is delivered before this listener returns, so its line is logged although
    // the next listener throws. The exception ends the delivery, and the last listener is not
    // called.
    bus->Subscribe<Scored>(fan, [&] { bus->Publish(Cheered{}); });
    bus->Subscribe<Scored>(fan, [] { throw std::runtime_error{"offside"}; });
    bus->Subscribe<Scored>(fan, [] { Log::Info("too late"); });
    EXPECT_THROW(bus->Publish(Scored{1}), std::runtime_error);
    EXPECT_THAT(TakeInfos(), ElementsAre("cheer"));
}

TEST_F(EventBusTest, ChangingTheListenersDuringTheirDeliveryThrows) {
    bus->Subscribe<Scored>(fan, [&] { bus->Unsubscribe<Scored>(fan); });
    EXPECT_THROW(bus->Publish(Scored{1}), std::logic_error);
    // The removal took effect despite the exception: a listener still subscribed would throw here
    // again.
    EXPECT_NO_THROW(bus->Publish(Scored{1}));
}

} // namespace
