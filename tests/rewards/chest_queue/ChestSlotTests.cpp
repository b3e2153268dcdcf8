/*
 * Runs the chest slot widgets and the chest popup over the real queue, with server time set by
 * hand. A test puts a chest in the save and starts it through Start, which hands back the end time
 * that the slot or popup is then set up with. It next moves server time or the queue's own end,
 * calls Step so that the views catch up, and reads labels, sprites and active flags back from the
 * nodes by id. The popup tests build on the slot fixture and add a frame with the popup and the
 * toast screen.
 */
#include "app/configs/ChestQueueConfigs.h"
#include "app/features/IShopSections.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "rewards/RewardsTest.h"
#include "rewards/chest_queue/ChestQueueUtility.h"
#include "rewards/chest_queue/screens/ChestQueueInfoScreen.h"
#include "rewards/chest_queue/screens/TimedChestController.h"

namespace ChestQueue {
namespace {

using RewardPath::TimedChestController;
using Rewards::ChestData;
using Rewards::ChestRewardData;
using namespace std::chrono;

// Tests write moments as offsets from this one: a chest of three hours started at Now ends at Now
// + 3 * 3600.
constexpr std::int64_t Now = 1'800'000'000;

UtcTime At(std::int64_t unixSeconds) {
    return UtcTime{seconds{unixSeconds}};
}

/// On one line, without the space that a picture at either end leaves.
std::string TextOf(const Node& root, std::string_view id) {
    std::string text = root.Find(id)->GetComponent<Label>()->GetPlainText();
    std::ranges::replace(text, '\n', ' ');
    const auto first = text.find_first_not_of(' ');
    // Text that is empty or all spaces has no first character to start from, and substr would
    // throw on npos, so it comes back as an empty string.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}
bool IsShown(const Node& root, std::string_view id) {
    return root.Find(id)->IsActive();
}

class ChestSlots : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        const Ref<Node> row = Node::Create("Slots", &Scenes::GetActive().GetTop());
        for (int slot = 0; slot < ChestQueueUtility::MaxSlots; ++slot)
            slots.push_back(Assets::Get<Template>("screens/chests/ChestSlot")
                                .Instantiate(row)
                                ->GetComponent<TimedChestController>());
    }

    static Ref<ChestQueueUtility> Queue() { return Get<ChestQueueUtility>(); }
    static const ChestData& Chest(std::string_view id) { return Assets::Get<ChestData>(id); }
    /// Started in its slot, with server time running from `Now`.
    static UtcTime Start(int slot, std::string_view chestId) {
        // TryAddTimedChest is given only the slot, so the chest has to lie in the save first. The
        // clock has to be set before that call too, since the end is counted from it: chest_gold
        // started at Now ends three hours later.
        Get<ChestQueueSave>()->SetUntimedChestAt(slot, std::string{chestId});
        SetServerTime(Now);
        EXPECT_TRUE(Queue()->TryAddTimedChest(slot, false));
        return Queue()->GetChestTimer(slot);
    }
    std::string ImageOf(int slot) const {
        return slots.at(static_cast<std::size_t>(slot))
            ->GetNode()
            .Find("background")
            ->GetComponent<Image>()
            ->GetSprite()
            ->GetAssetName();
    }

    std::vector<Ref<TimedChestController>> slots;
};

TEST_F(ChestSlots, AChestThatWaitsShowsHowLongItTakes) {
    // Days are not used, so 86400 seconds stay 24h. A part that is zero is left out, unlike in the
    // running countdown: 5400 gives 1h 30m but 3600 only 1h.
    for (const auto& [delay, text] : {std::pair{86400, "24h"}, std::pair{3600, "1h"}, std::pair{5400, "1h 30m"},
                                      std::pair{90, "1m 30s"}, std::pair{45, "45s"}})
        EXPECT_EQ(TimedChestController::FormatUnlockDuration(seconds{delay}), text);
}

TEST_F(ChestSlots, AWaitingChestHasItsBadgeOnlyWhileNoOtherUnlocks) {
    const UtcTime end = Start(2, "chest_silver");
    slots[0]->Setup(ChestRewardData{&Chest("chest_wood")});
    Step();
    EXPECT_EQ(TextOf(slots[0]->GetNode(), "infoText"), "3m");
    EXPECT_FALSE(IsShown(slots[0]->GetNode(), "unlockNotification"));

    // This is the silver chest's end to the second: the end itself already counts as over, and the
    // badge comes with it.
    SetServerTime(Now + duration_cast<seconds>(end - At(Now)).count());
    Step();
    EXPECT_TRUE(IsShown(slots[0]->GetNode(), "unlockNotification"));
}

TEST_F(ChestSlots, AnUnlockingChestCountsDownAndThenOpens) {
    const UtcTime end = Start(1, "chest_gold");
    slots[1]->Setup(ChestRewardData{&Chest("chest_gold")}, end);
    EXPECT_EQ(TextOf(slots[1]->GetNode(), "remainingTimeText"), "3h 0m 0s");
    EXPECT_EQ(TextOf(slots[1]->GetNode(), "infoText"), "FINISH NOW");
    EXPECT_EQ(ImageOf(1), "chests/slot_locked");

    // Two of the three hours are gone and exactly 3600 seconds remain. The hour part needs more
    // than that, so the text is 60m 0s and not 1h 0m 0s.
    SetServerTime(Now + 3 * 3600 - 3600);
    Step();
    EXPECT_EQ(TextOf(slots[1]->GetNode(), "remainingTimeText"), "60m 0s") << "exactly an hour is still in minutes";

    SetServerTime(Now + 3 * 3600);
    Step();
    EXPECT_EQ(TextOf(slots[1]->GetNode(), "infoText"), "OPEN");
    EXPECT_FALSE(IsShown(slots[1]->GetNode(), "remainingTimeGroup"));
    EXPECT_EQ(ImageOf(1), "chests/slot_open");
}

TEST_F(ChestSlots, AChestFinishedForGemsOpensAtOnce) {
    const UtcTime end = Start(0, "chest_magic");
    slots[0]->Setup(ChestRewardData{&Chest("chest_magic")}, end);
    // The call takes the new end rather than a span, and the zero time lies long before Now. The
    // slot was set up with the old end and is not set up again, so it has to pick the change up
    // from the queue on the next step.
    Queue()->SetChestRemainingTime(0, UtcTime{});
    Step();
    EXPECT_EQ(TextOf(slots[0]->GetNode(), "infoText"), "OPEN");
    EXPECT_EQ(ImageOf(0), "chests/slot_open");
}

TEST_F(ChestSlots, WithoutServerTimeOnlyTheFirstChestStillOpens) {
    const std::string firstChest = Get<ChestQueueConfigs>()->GetData().chestQueueSettings.firstChestId;
    const UtcTime end = Start(0, "chest_silver");
    slots[0]->Setup(ChestRewardData{&Chest("chest_silver")}, end);
    // The second slot is set up first as waiting and then as unlocking, with an end three seconds
    // after Now. The queue itself was only told of the silver chest.
    slots[1]->Setup(ChestRewardData{&Chest(firstChest)});
    slots[1]->Setup(ChestRewardData{&Chest(firstChest)}, At(Now + 3));
    // Zero means that there is no server time, not a moment in 1970: the silver chest gives up its
    // countdown, while the first chest opens all the same.
    SetServerTime(0);
    Step();
    EXPECT_EQ(TextOf(slots[0]->GetNode(), "remainingTimeText"), "NO INTERNET!");
    EXPECT_EQ(TextOf(slots[1]->GetNode(), "infoText"), "OPEN");
}

TEST_F(ChestSlots, AnEmptySlotShowsTheMatchesTowardsTheNextChest) {
    slots[3]->SetupEmpty(1, 2);
    const Node& slot = slots[3]->GetNode();
    EXPECT_TRUE(IsShown(slot, "emptyGroup"));
    EXPECT_FALSE(IsShown(slot, "fullGroup"));
    EXPECT_TRUE(IsShown(slot, "tick1"));
    EXPECT_FALSE(IsShown(slot, "tick2"));
    // The parent shows that a second match counts, the tick itself that it was played, so the two
    // switch apart.
    EXPECT_TRUE(slot.Find("tick2")->GetParent()->IsActive());
    EXPECT_FALSE(slot.Find("tick3")->GetParent()->IsActive()) << "only as many ticks as matches a chest takes";

    int presses = 0;
    // A setup drops the subscribers of OnPressed, so whoever wants the press has to subscribe
    // after it. Here the order is the other way round, and the click reaches nobody.
    slots[3]->OnPressed.Subscribe(slots[3], [&] { ++presses; });
    slots[3]->SetupEmpty();
    slots[3]->GetNode().GetComponent<Button>()->Click();
    EXPECT_EQ(presses, 0) << "a setup clears the press";
}

/// The popup of an unlocking chest, over the real queue.
class ChestQueueInfo : public ChestSlots {
protected:
    void SetUp() override {
        ChestSlots::SetUp();
        frame = MakeFrame({"screens/chests/ChestQueueInfo", "screens/Toast"});
    }

    Ref<ChestQueueInfoScreen> Open(int slot, std::string_view chestId) {
        // The chest and the slot are given apart: the content comes from the chest data and the
        // time left from the slot's timer, so a test can show one chest over the timer of another.
        const Ref<ChestQueueInfoScreen> screen =
            frame->Open<ChestQueueInfoScreen>({ChestRewardData{&Chest(chestId)}, Queue()->GetChestTimer(slot), slot});
        Step();
        return screen;
    }
    static bool IsItemShown(const Node& root, std::string_view id) { return root.Find(id)->IsActive(); }

    Ref<UIFrame> frame;
};

TEST_F(ChestQueueInfo, ShowsWhatTheChestMayHoldAndPricesTheTimeLeft) {
    Edit<ChestData>("chest_silver").OpenDelaySeconds = 90 * 60;
    Start(0, "chest_silver");
    App::FinishNowPrice& prices = Get<ChestQueueConfigs>()->GetData().chestQueueSettings.finishNowPrice;
    // The reference leads into the live config. With the list cleared no chest has a price of its
    // own and the default applies: 1.5 hours at 50 an hour cost 75.
    prices.pricePerHours.clear();
    prices.defaultPricePerHour = 50;
    const Ref<ChestQueueInfoScreen> screen = Open(0, "chest_silver");
    const Node& root = screen->GetNode();

    EXPECT_EQ(TextOf(root, "priceText"), "finish now 75");
    EXPECT_EQ(TextOf(root, "timerText"), "1h 30m 0s");
    EXPECT_EQ(TextOf(root, "rewardedText"), "x3");
    EXPECT_EQ(TextOf(root, "adHeaderText"), "watch");
    EXPECT_TRUE(IsItemShown(root, "gearItem"));
    EXPECT_TRUE(IsItemShown(root, "separator2"));
    // A new player's silver chest holds no epic gear yet, so the least is 0 and only the most is shown.
    EXPECT_EQ(TextOf(root, "gearAmount"), "x12");

    // 61 of the 90 minutes are left: 61 / 60 * 50 is 50.8, rounded up to 51.
    SetServerTime(Now + 29 * 60);
    Step();
    EXPECT_EQ(TextOf(root, "priceText"), "finish now 51") << "61 minutes left";
    SetServerTime(Now + 65 * 60);
    Step();
    EXPECT_EQ(TextOf(root, "rewardedText"), "x1");
    EXPECT_EQ(TextOf(root, "adHeaderText"), "finish now");
}

TEST_F(ChestQueueInfo, ReopenedForAnotherChestItShowsThatChestsContentAlone) {
    Start(0, "chest_gold");
    const Ref<ChestQueueInfoScreen> screen = Open(0, "chest_small");
    const Node& root = screen->GetNode();
    EXPECT_TRUE(IsItemShown(root, "goldItem"));
    for (const char* hidden : {"gemItem", "gearItem", "separator1", "separator2"})
        EXPECT_FALSE(IsItemShown(root, hidden)) << hidden;

    // The frame opens the same screen again, so root stays good after Close, and the items hidden
    // for the small chest have to be switched back on.
    screen->Close();
    Open(0, "chest_gold");
    for (const char* shown : {"goldItem", "gemItem", "gearItem", "separator1", "separator2"})
        EXPECT_TRUE(IsItemShown(root, shown)) << shown;
}

TEST_F(ChestQueueInfo, EachItemShowsTheIconOfWhatItCounts) {
    Start(0, "chest_gold");
    const Ref<ChestQueueInfoScreen> screen = Open(0, "chest_gold");
    const Node& root = screen->GetNode();
    const auto iconOf = [&](std::string_view item) { return root.Find(item)->GetComponent<Image>()->GetSprite(); };
    const Sprite* gold = iconOf("goldItem");
    const Sprite* gems = iconOf("gemItem");
    const Sprite* gear = iconOf("gearItem");
    ASSERT_NE(gems, gear);
    screen->Close();

    // Without gems the gear moves up into the second item, and without gold into the first.
    Edit<ChestData>("chest_wood").GemAmount = MinMaxInt{0, 0};
    Edit<ChestData>("chest_silver").GoldAmount = MinMaxInt{0, 0};
    // Each round ends on the gold chest, which has all three items, so an icon that moved up for
    // the chest before has to be put back.
    for (const char* chestId : {"chest_wood", "chest_silver"}) {
        Open(0, chestId);
        screen->Close();
        Open(0, "chest_gold");
        EXPECT_EQ(iconOf("goldItem"), gold) << "after " << chestId;
        EXPECT_EQ(iconOf("gemItem"), gems) << "after " << chestId;
        EXPECT_EQ(iconOf("gearItem"), gear) << "after " << chestId;
        screen->Close();
    }
    Open(0, "chest_wood");
    EXPECT_EQ(iconOf("gemItem"), gear) << "the second item counts gear";
    screen->Close();
    Open(0, "chest_silver");
    EXPECT_EQ(iconOf("goldItem"), gems) << "the first item counts gems";
}

TEST_F(ChestQueueInfo, FinishingNowSpendsTheGemsOrSaysThereAreTooFew) {
    Start(0, "chest_gold");
    SetBalance("gem", 1);
    Ref<ChestQueueInfoScreen> screen = Open(0, "chest_gold");
    screen->GetNode().Find("paidButton")->GetComponent<Button>()->Click();
    Step();
    EXPECT_TRUE(screen->IsOpened());
    EXPECT_EQ(GetBalance("gem"), 1);
    EXPECT_FALSE(UiQuery::FindByText("Not enough gems").empty());

    SetBalance("gem", 1000);
    // No time has passed since Start, so the full three hours are paid for, rounded up to a whole
    // gem.
    const int price = static_cast<int>(std::ceil(
        static_cast<float>(
            Get<ChestQueueConfigs>()->GetData().chestQueueSettings.finishNowPrice.GetPricePerHour("chest_gold")) *
        3.0f));
    screen->GetNode().Find("paidButton")->GetComponent<Button>()->Click();
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_EQ(GetBalance("gem"), 1000.0f - static_cast<float>(price));
    EXPECT_TRUE(Queue()->IsTimerOver(ChestQueueUtility::GetTimerId(0)));
}

/// Where the menu would take the player.
struct ShopSpy : Object, App::IShopSections {
    std::vector<App::ShopSection> opened;
    void OpenAt(App::ShopSection section) override { opened.push_back(section); }
};

TEST_F(ChestQueueInfo, TooFewGemsLeadToTheShopsGemsOnceTheShopIsOpen) {
    // Bound before the popup opens, so that the popup finds the spy where it asks for the shop.
    const Ref<ShopSpy> shop = Scope().InstantiateAndBind<ShopSpy, App::IShopSections>();
    Start(0, "chest_gold");
    SetBalance("gem", 1);
    const Ref<ChestQueueInfoScreen> screen = Open(0, "chest_gold");
    const auto payFor = [&] {
        screen->GetNode().Find("paidButton")->GetComponent<Button>()->Click();
        Step();
    };
    payFor();
    EXPECT_TRUE(shop->opened.empty()) << "the shop is still locked";
    EXPECT_TRUE(screen->IsOpened());

    SetTrophies(120);
    payFor();
    EXPECT_THAT(shop->opened, ::testing::ElementsAre(App::ShopSection::Gem));
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_FALSE(UiQuery::FindByText("Not enough gems").empty());
    EXPECT_EQ(GetBalance("gem"), 1);
}

TEST_F(ChestQueueInfo, ClosesOnceTheChestIsReadyOrServerTimeIsLost) {
    const UtcTime end = Start(0, "chest_wood");
    const Ref<ChestQueueInfoScreen> screen = Open(0, "chest_wood");
    SetServerTime(0);
    Step();
    EXPECT_FALSE(screen->IsOpened());

    SetServerTime(Now);
    Open(0, "chest_wood");
    // The wood chest takes three minutes, so an end half an hour earlier lies 27 minutes before
    // Now.
    Queue()->SetChestRemainingTime(0, end - minutes{30});
    Step();
    EXPECT_FALSE(screen->IsOpened()) << "the end moved to before now";
}

} // namespace
} // namespace ChestQueue
