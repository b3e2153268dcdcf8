/*
 * Follows chests through four slots: a chest is earned by matches, waits untimed, is moved to a
 * timed slot when its unlock starts, and is claimed once server time passes the saved end. The
 * tests set that time by hand and call Restart to check that slots, timers and notification ids
 * come back from the save. They also cover which chest a tour hands out next and how the queue
 * copes with chest ids that the game no longer has.
 */
#include "app/configs/ChestQueueConfigs.h"
#include "backend/library/session/Session.h"
#include "framework/notifications/INotificationProvider.h"
#include "rewards/RewardsTest.h"
#include "rewards/chest_queue/ChestEarning.h"

namespace ChestQueue {
namespace {

using namespace VornGames::Framework::Notification;
using Rewards::ChestData;
using std::chrono::seconds;
using ::testing::ElementsAre;
using ::testing::Pair;

constexpr std::int64_t Now = 1'800'000'000;

// Stands in for the device's notifications. Scheduling and cancelling are the two calls that
// change pending, so the map shows what would still be delivered; the other overrides are there to
// satisfy the interface.
class FakeNotifications : public Object, public INotificationProvider {
public:
    using Pointer = std::shared_ptr<IGameNotification>;

    std::map<int, UtcTime> pending;

    Pointer CreateNotification() override { return std::make_shared<Notification>(); }
    std::optional<PendingNotification> ScheduleNotification(Pointer notification) override {
        // Ids start at 1 in each instance, so a new fake after a restart knows nothing of the ids
        // given out before.
        notification->Id = ++_lastId;
        pending[_lastId] = notification->DeliveryTime;
        return PendingNotification{notification};
    }
    void CancelNotification(int id) override { pending.erase(id); }

private:
    struct Notification : IGameNotification {
        bool IsScheduled() const override { return true; }
    };

    bool IsReady() const override { return true; }
    const std::vector<PendingNotification>& GetPendingNotifications() const override { return _none; }
    const std::vector<PendingNotification>& GetQueueNotifications() const override { return _none; }
    Task<bool> RequestAuthorization() override { co_return true; }
    PendingNotification RegisterQueueNotification(Pointer) override { return {}; }
    void CancelAllNotifications() override {}
    void DismissNotification(int) override {}
    void DismissAllNotifications() override {}
    Pointer GetLastNotification() override { return nullptr; }
    void OnApplicationFocus(bool) override {}

    std::vector<PendingNotification> _none;
    int _lastId = 0;
};

class ChestQueueTest : public Testing::RewardsTest {
protected:
    static Ref<ChestQueueUtility> Queue() { return Get<ChestQueueUtility>(); }
    static Ref<ChestQueueSave> Save() { return Get<ChestQueueSave>(); }
    static const ChestData& Wood() { return Assets::Get<ChestData>("chest_wood"); }

    Ref<FakeNotifications> AddNotifications() {
        const auto notifications = Scope().Create<FakeNotifications>();
        Get<VornGames::Framework::IVornFrameworkGateway>()->Services.Notification = notifications;
        return notifications;
    }

    RewardInfos loot;
};

TEST_F(ChestQueueTest, ChestsUnlockOneAtATimeOnServerTime) {
    Edit<ChestData>("chest_wood").OpenDelaySeconds = 600;
    Queue()->TryAddUntimedChest(Wood());
    Queue()->TryAddUntimedChest(Wood());
    // No server time has been set yet, and without it an unlock is refused even though slot 1
    // holds a chest.
    EXPECT_EQ(Queue()->GetUnlockRefusal(1, false), "NO INTERNET CONNECTION!");
    SetServerTime(Now);
    EXPECT_EQ(Queue()->GetUnlockRefusal(2, false), "NO CHEST TO UNLOCK");
    ASSERT_TRUE(Queue()->TryAddTimedChest(1, false));
    // Starting the unlock moves the chest from the untimed to the timed list at the same index,
    // and the timer saves the absolute end, Now + 600, rather than the time left.
    EXPECT_EQ(Save()->GetRawSave(),
              R"({"ChestRewardCounter":0,"NextFreeChest":null,"TimedChestIds":[null,"chest_wood"],)"
              R"("UntimedChestIds":["chest_wood",null],"QueueIndexInTour":{},"Timers":{"TimedChest_1":1800000600}})");

    Restart();
    // The restart leaves the server time unknown again, so the claim fails until it is set.
    EXPECT_FALSE(Queue()->TryClaimTimedChest(1, loot));
    SetServerTime(Now + 599);
    EXPECT_EQ(Queue()->GetUnlockRefusal(0, false), "ANOTHER CHEST IS UNLOCKING");
    EXPECT_FALSE(Queue()->TryClaimTimedChest(1, loot));

    SetServerTime(Now + 600);
    const float gold = GetBalance("gold");
    // At exactly 600 seconds the first chest counts as done, so another may start before the first
    // is claimed.
    EXPECT_TRUE(Queue()->TryAddTimedChest(0, false));
    EXPECT_TRUE(Queue()->TryClaimTimedChest(1, loot));
    EXPECT_GT(GetBalance("gold"), gold);
    // Slot 1 is empty by now. A refused claim must also leave loot empty, or the caller would show
    // the earlier rewards again.
    EXPECT_FALSE(Queue()->ForceClaimTimedChest(1, loot));
    EXPECT_TRUE(loot.empty());
    EXPECT_EQ(Queue()->TryGetEmptyChestIndex(), 1);
}

TEST_F(ChestQueueTest, TheFirstMatchEarnsTheFirstChestAndLaterOnesFillTheSlots) {
    using enum ChestEarning::Earned;
    Edit<ChestQueueDatabase>().MatchesPerChest = 2;
    const auto earning = Scope().Instantiate<ChestEarning>();
    const auto play = [&] {
        Save()->IncrementChestRewardCounter();
        return earning->TryClaimChest();
    };
    EXPECT_EQ(earning->TryClaimChest(), Nothing);
    EXPECT_EQ(play(), FirstChest);
    // This test sets no server time, so the unlock has to be started with true, and the claim is
    // forced instead of waiting for the timer.
    ASSERT_TRUE(Queue()->TryAddTimedChest(0, true));
    ASSERT_TRUE(Queue()->ForceClaimTimedChest(0, loot));
    EXPECT_GT(GetCopies("lucky_tee"), 0);

    // With two matches per chest, the first match of each pair gives nothing and the second fills
    // a slot, until all four are taken.
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(play(), Nothing);
        EXPECT_EQ(play(), QueuedChest);
    }
    play();
    EXPECT_EQ(play(), Nothing);
    // With the slots full the counter is not spent: it stays at 2, so the chest is still owed.
    EXPECT_EQ(Save()->GetChestRewardCounter(), 2);
    EXPECT_FALSE(Queue()->TryAddUntimedChest(Wood()));
}

TEST_F(ChestQueueTest, AToursQueueIsTheBackendsOrItsOwnOrTheDefault) {
    const auto& tours = Assets::Get<Main::TourDatabase>().Tours;
    auto& database = Edit<ChestQueueDatabase>();
    database.DefaultChestQueue.ChestQueue = {"chest_wood", "chest_silver"};
    database.ChestQueueData = {{"own", {tours[1], tours[2]}, {"chest_gold", "gone"}}};
    // A single weighted chest makes the random fallback certain: chest_small can come from nowhere
    // else here.
    database.freeChestWeights = {{&Assets::Get<ChestData>("chest_small"), 1.0f}};
    Get<ChestQueueConfigs>()->GetData().tourChestQueueSettings.chestQueue = {
        {"remote", {tours[2]->Uid}, {"chest_magic"}}, {"empty", {tours[3]->Uid}, {}}};

    std::vector<std::string> given;
    // Tour 0 runs through the default queue and wraps: wood, silver, wood. Tour 1 uses its own
    // queue, where the unknown chest is replaced by a free one. Tour 2 has both, and the remote
    // queue wins. Tour 3 has an empty remote queue, which gives a free chest and an error.
    for (const std::size_t tour : {0u, 0u, 0u, 1u, 1u, 2u, 3u}) {
        ReachTour(tour);
        given.push_back(Queue()->GetNextChestInQueue().Id);
    }
    EXPECT_THAT(given, ElementsAre("chest_wood", "chest_silver", "chest_wood", "chest_gold", "chest_small",
                                   "chest_magic", "chest_small"));
    // The saved index counts chests given and is not wrapped: it is 3 although the queue has two
    // entries.
    EXPECT_EQ(Save()->GetQueueIndex(tours[0]->Uid), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("The chest queue 'empty' is empty"));
}

TEST_F(ChestQueueTest, AChestThatNoLongerExistsFreesItsSlot) {
    Save()->SetUntimedChestAt(0, "gone");
    Save()->SetTimedChestAt(1, "gone");
    Save()->SetTimer("TimedChest_1", Now + 1000);
    Save()->SetUntimedChestAt(2, "chest_wood");
    Restart();
    SetServerTime(Now);
    EXPECT_EQ(TakeWarnings().size(), 2u);
    // The unknown chest's timer would run until Now + 1000; that this unlock starts shows that it
    // no longer blocks the others.
    EXPECT_TRUE(Queue()->TryAddTimedChest(2, false));
    for (const int slot : {0, 1, 3}) {
        EXPECT_EQ(Queue()->TryGetEmptyChestIndex(), slot);
        Queue()->TryAddUntimedChest(Wood());
    }
}

TEST_F(ChestQueueTest, OneNotificationFollowsEachUnlock) {
    const UtcTime soon{seconds{Now + 5}};
    auto notifications = AddNotifications();
    SetServerTime(Now);
    Queue()->TryAddUntimedChest(Wood());
    Queue()->TryAddTimedChest(0, false);
    // UtcTime{} lies before Now, so the notification scheduled with the unlock is cancelled and
    // none replaces it. The next change schedules a new one, which is why its id is 2.
    Queue()->SetChestRemainingTime(0, UtcTime{});
    EXPECT_TRUE(notifications->pending.empty());
    Queue()->SetChestRemainingTime(0, soon);
    EXPECT_THAT(notifications->pending, ElementsAre(Pair(2, soon)));
    EXPECT_EQ(Get<ISavableDataFactory>()->Create<std::string>("ChestQueueNotificationSave").Get(),
              R"([{"chestIndex":0,"notificationId":2}])");

    Restart();
    notifications = AddNotifications();
    // The new fake starts out empty, so the entry that the device would still hold is put in by
    // hand. Claiming has to cancel it through the id in the save.
    notifications->pending[2] = soon;
    Queue()->ForceClaimTimedChest(0, loot);
    EXPECT_TRUE(notifications->pending.empty());
}

} // namespace
} // namespace ChestQueue
