/*
 * Checks which local notifications the service hands to the system and how each one ends. Schedule
 * passes a notification to the service, losing the focus makes the service hand over what is
 * pending, and GetScheduled reads those records back from the notifications outbox. The tests
 * leave and return by switching the focus and letting time run.
 */
#include "framework/FrameworkTest.h"
#include "framework/notifications/NotificationService.h"

namespace Testing {
namespace {

using namespace Notification;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class NotificationTest : public FrameworkTest {
protected:
    NotificationTest() { Start(); }

    static NotificationService& Service() { return *Get<NotificationService>(); }

    static std::shared_ptr<IGameNotification> Schedule(std::string title, std::chrono::seconds delay,
                                                       std::string tag = "") {
        auto notification = Service().CreateNotification();
        notification->Title = std::move(title);
        notification->DeliveryTime = Clock::GetUtcNow() + delay;
        notification->Tag = std::move(tag);
        Service().ScheduleNotification(notification);
        // The service works with this same object, so a change made after scheduling, such as
        // AutoClear or a badge reset, still counts.
        return notification;
    }

    /// One member of each notification that the system has been handed.
    static std::vector<Json> GetScheduled(const char* member) {
        std::vector<Json> values;
        for (const Json& record : FindRecords("notifications", "action", "schedule"))
            values.push_back(record[member]);
        return values;
    }
};

TEST_F(NotificationTest, OnlyWhatIsStillWantedIsHandedOverAndOnlyWhenThePlayerLeaves) {
    Schedule("kept", 60s);
    Service().CancelNotification(*Schedule("cancelled", 60s)->Id);
    Schedule("replaced", 60s, "chest");
    Schedule("replacement", 90s, "chest");
    Schedule("too soon", 1s);
    const auto queued = Service().CreateNotification();
    queued->Title = "queued";
    queued->AfterTime = 1h;
    Service().RegisterQueueNotification(queued);
    EXPECT_THAT(GetScheduled("title"), IsEmpty());

    for (const bool hasFocus : {false, true, false})
        Application::Get().SetFocused(hasFocus);

    // The latest due comes first: 3600, 90 and 60 seconds. Leaving a second time adds no records,
    // the tag chest keeps the later of its two, and one second ahead is too soon.
    EXPECT_THAT(GetScheduled("title"), ElementsAre("queued", "replacement", "kept"));
    EXPECT_EQ(GetScheduled("due").front(), Clock::GetUnixTime() + 3600);
}

TEST_F(NotificationTest, BadgesAreNumberedByTimeWhenNoneHasOne) {
    const std::array notifications{Schedule("second", 120s), Schedule("first", 60s), Schedule("third", 180s)};
    for (const auto& notification : notifications)
        notification->BadgeNumber.reset();

    Application::Get().SetFocused(false);

    EXPECT_THAT(GetScheduled("title"), ElementsAre("third", "second", "first"));
    EXPECT_THAT(GetScheduled("badge"), ElementsAre(3, 2, 1));
    // The numbers go into the records, while the caller's notification stays without one.
    EXPECT_FALSE(notifications[0]->BadgeNumber);
}

TEST_F(NotificationTest, EachEndsOnceAsDeliveredExpiredOrCleared) {
    std::vector<std::string> ends;
    const auto note = [&](std::string how, const PendingNotification& pending) {
        ends.push_back(how + pending.Notification->Title);
    };
    Service().LocalNotificationDelivered.Subscribe(&Service(), std::bind_front(note, "delivered "));
    Service().LocalNotificationExpired.Subscribe(&Service(), std::bind_front(note, "expired "));
    Schedule("while away", 3s);
    Schedule("once back", 6s);
    Schedule("cleared", 7s)->AutoClear = true;

    Application::Get().SetFocused(false);
    RunFor(4);
    Application::Get().SetFocused(true);
    Schedule("held back", 4s);
    RunFor(5);

    // The app is away until second 4, so the one due at 3 ends as expired. The one due at 6 is
    // delivered in the foreground, the cleared one raises neither event, and the one due at 8
    // expires although the app has the focus.
    EXPECT_THAT(ends, ElementsAre("expired while away", "delivered once back", "expired held back"));
    EXPECT_EQ(FindRecords("notifications", "action", "deliver").size(), 2);
    EXPECT_THAT(Service().GetPendingNotifications(), IsEmpty());
}

} // namespace
} // namespace Testing
