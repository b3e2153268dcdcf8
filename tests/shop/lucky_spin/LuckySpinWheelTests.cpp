/*
 * Drives the prize wheel through its buttons and checks what the screen shows against what the
 * batch and the balances hold. A test starts a batch, opens the wheel with the same pack, count
 * and seed, taps a control, then runs frames until the phase or the reveal it waits for is there.
 * The batch is the state they share: it outlives a closed wheel, and the shop service opens the
 * wheel again from it. Several checks stand directly after a tap, before another frame is run, so
 * the order of taps, steps and checks matters.
 */
#include "engine/ui/UiQuery.h"
#include "shop/catalogue/ShopService.h"
#include "shop/lucky_spin/LuckySpinTest.h"
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"
#include "shop/screens/lucky_spin/LuckySpinScreen.h"

namespace LuckySpinSystem::UI {
namespace {

using Type = LuckySpinRewardType;
using Phase = LuckySpinScreen::Phase;
using ::testing::HasSubstr;

/// The wheel in a frame of its own, with the reveal above it.
class LuckySpinWheelTest : public LuckySpinTest {
protected:
    void SetUp() override {
        LuckySpinTest::SetUp();
        frame = MakeFrame({"screens/shop/LuckySpin", "screens/shop/LuckySpinReward", "screens/Toast"});
        Step(2);
    }

    /// Only coins, so that every prize is plain to check.
    static LuckySpinPack CoinPack() {
        // Three ids share one amount, so whichever slot wins, the gold rises by 40 and a test need
        // not know the draw.
        return Pack("coins", {Category(Type::Coin, 1, {"a", "b", "c"}, Rarity::Common, 40)});
    }

    // Starts the batch first, while `pack.id` can still be read: the pack is moved into the
    // screen's parameters afterwards. Batch and screen get the same count and seed, so the two
    // agree before the first spin. The extra step gives the opened wheel a frame before a test
    // looks at it.
    Ref<LuckySpinScreen> OpenWheel(LuckySpinPack pack, int count, int seed = 11) {
        Batch().Start(pack.id, count, seed);
        const Ref<LuckySpinScreen> wheel = Await(frame->OpenAsync<LuckySpinScreen>(
            {.LuckySpinPack = std::move(pack), .SpinCount = count, .Seed = seed, .PurchaseType = "paid"}));
        Step();
        return wheel;
    }
    static std::string SpinLeft() { return UiQuery::FindById("spinLeftText").at(0)->GetComponent<Label>()->GetText(); }
    static void Tap(const char* id) { UiQuery::FindById(id).at(0)->GetComponent<Button>()->Click(); }
    // Runs frames until the reward screen is open, within a limit of 20, and expects the wheel to
    // have left its spinning phase by then. Both are soft checks, so a caller still gets whatever
    // the frame returns when one of them fails.
    Ref<LuckySpinRewardScreen> WaitForReveal(const Ref<LuckySpinScreen>& wheel) {
        EXPECT_TRUE(RunUntil([&] { return frame->IsOpened<LuckySpinRewardScreen>(); }, 20));
        EXPECT_NE(wheel->GetPhase(), Phase::Spinning);
        return frame->Get<LuckySpinRewardScreen>();
    }

    Ref<UIFrame> frame;
};

TEST_F(LuckySpinWheelTest, EachSpinGrantsTheSlotUnderThePointerAndTheLastClosesTheWheel) {
    const Ref<LuckySpinScreen> wheel = OpenWheel(CoinPack(), 3);
    EXPECT_EQ(SpinLeft(), "Spin Left: 3");
    // Nine slots are filled from three ids, so prizes repeat around the wheel.
    ASSERT_EQ(wheel->GetItems().size(), 9u);

    for (const char* left : {"Spin Left: 2", "", ""}) {
        // Gold and count are read afresh in each round, so the checks measure one spin: 40 more
        // gold and one spin fewer, three times over, until the count is 0.
        const float gold = GetBalance("gold");
        const int count = Batch().GetCount();
        Tap("spinButton");
        EXPECT_EQ(SpinLeft(), left);
        EXPECT_EQ(wheel->GetPhase(), Phase::Spinning);
        const Ref<LuckySpinRewardScreen> reveal = WaitForReveal(wheel);
        // The cast yields null for any other kind of reward, and the assertion below stops the
        // test before `shown` is used.
        const auto* shown = dynamic_cast<const CurrencyRewardInfo*>(reveal->Parameters.RewardInfo.get());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->Amount, 40);
        EXPECT_EQ(GetBalance("gold"), gold + 40) << "granted before it is shown";
        EXPECT_EQ(Batch().GetCount(), count - 1);
        EXPECT_EQ(wheel->GetMiddleItem().GetSlot().item.amount, 40);
        reveal->Close();
        EXPECT_EQ(GetBalance("gold"), gold + 40) << "closing adds nothing";
        // After the first two spins the wheel goes back to waiting. After the third it closes
        // instead, so either state ends the wait.
        RunUntil([&] { return wheel->GetPhase() == Phase::Waiting || !wheel->IsOpened(); }, 5);
    }
    EXPECT_FALSE(wheel->IsOpened());
    EXPECT_EQ(Batch().GetCount(), 0);
}

TEST_F(LuckySpinWheelTest, ItStopsExactlyOnASlotAndSkipRedrawsThemFirst) {
    // The two prizes differ in amount, 10 against 3, so comparing amounts at the end also tells
    // which of them was won.
    const Ref<LuckySpinScreen> wheel = OpenWheel(Pack("mix", {Category(Type::Coin, 1, {"a"}, Rarity::Common, 10),
                                                              Category(Type::Gem, 1, {"g"}, Rarity::Common, 3)}),
                                                 2);
    Tap("spinButton");
    // Lets the spin get under way, so that the skip control and the frame are looked at in
    // mid-spin.
    RunFor(0.4);
    const Ref<Node> skip = UiQuery::FindById("skipButton").at(0);
    const Ref<Label> luck = UiQuery::FindById("luckText").at(0)->GetComponent<Label>();
    EXPECT_EQ(luck->color.a, 0);
    EXPECT_LT(UiQuery::FindById("frameOutline").at(0)->GetComponent<Image>()->color.a, 0.52f)
        << "the frame swells about a prize, not as the first spin starts";
    // Slots are copied out by value, so the redraw that follows the skip cannot change the list it
    // is compared with.
    std::vector<LuckySpinSlot> before;
    for (const Ref<LuckySpinItem>& item : wheel->GetItems())
        before.push_back(item->GetSlot());
    Tap("skipButton");
    EXPECT_EQ(wheel->GetPhase(), Phase::Stopping);
    EXPECT_FALSE(UiQuery::IsShown(*skip));
    EXPECT_EQ(luck->color.a, 1) << "the console keeps a line where SKIP stood";
    std::vector<LuckySpinSlot> after;
    for (const Ref<LuckySpinItem>& item : wheel->GetItems())
        after.push_back(item->GetSlot());
    EXPECT_NE(before, after) << "nine fresh draws";
    ASSERT_TRUE(RunUntil([&] { return wheel->GetPhase() == Phase::Glowing; }, 5));
    const Node& middle = wheel->GetMiddleItem().GetNode();
    // The remainder folds whole turns away, so any angle equal to 90 degrees passes: -270 gives
    // -360, which folds to 0.
    const float angle = glm::degrees(glm::eulerAngles(middle.GetRotation()).z);
    EXPECT_NEAR(std::remainder(angle - 90, 360.0f), 0, 0.01) << "under the pointer at the top";
    // Copied while the wheel glows and before the reveal opens, so the reveal is held to the slot
    // that stood under the pointer.
    const LuckySpinSlot won = wheel->GetMiddleItem().GetSlot();
    const Ref<LuckySpinRewardScreen> reveal = WaitForReveal(wheel);
    EXPECT_EQ(reveal->Parameters.RewardInfo->GetAmount(), won.GetAmount());
}

TEST_F(LuckySpinWheelTest, TheSameSeedShowsTheSameNineSlotsAndWaits) {
    // Opens a wheel, notes its slots, spins, notes the waits and closes it again, so the second
    // call starts without the first call's wheel. `OpenWheel` restarts the batch as well, which
    // leaves the seed, here a negative one, as the common source of both results.
    const auto open = [&] {
        const Ref<LuckySpinScreen> wheel = OpenWheel(Config().luckySpinPacks.luckySpinPacks.at(0), 1, -321);
        std::vector<LuckySpinSlot> slots;
        for (const Ref<LuckySpinItem>& item : wheel->GetItems())
            slots.push_back(item->GetSlot());
        Tap("spinButton");
        const std::pair<float, float> waits = wheel->GetWaits();
        wheel->Close();
        Step(2);
        return std::pair{slots, waits};
    };
    EXPECT_EQ(open(), open());
}

TEST_F(LuckySpinWheelTest, AWheelThatCannotShowItsPackSaysWhyAndCloses) {
    LuckySpinPack broken = CoinPack();
    // Both categories get a changed rarity, so the pack has no untouched category left for the
    // wheel to fall back on.
    broken.rewardData[0].rarity = static_cast<Rarity>(1);
    broken.rewardData.push_back(Category(Type::Trail, 1, {"flames"}));
    broken.rewardData.back().rarity = static_cast<Rarity>(1);
    const Ref<LuckySpinScreen> wheel = OpenWheel(broken, 1);
    Step(2);
    EXPECT_FALSE(wheel->IsOpened());
    const auto errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors[0], HasSubstr("closes"));

    // With nothing to draw it closes the same way, and the close control is there between spins.
    OpenWheel(Pack("empty", {}), 1);
    EXPECT_FALSE(TakeErrors().empty());
    // Closing by hand takes effect within the click, with no step in between, and uses up no spin.
    const Ref<LuckySpinScreen> open = OpenWheel(CoinPack(), 2);
    EXPECT_TRUE(open->IsOpened());
    Tap("closeButton");
    EXPECT_FALSE(open->IsOpened());
    EXPECT_EQ(Batch().GetCount(), 2) << "what is left waits until it is asked for";
}

TEST_F(LuckySpinWheelTest, AWaitingBatchReopensWithItsCountAndSeedWheneverItIsAskedFor) {
    const Ref<Shop::ShopService> shop = Get<Shop::ShopService>();
    const LuckySpinPack& daily = Config().luckySpinPacks.luckySpinPacks.at(0);
    // Starts the batch without a wheel, as if the player had left before spinning.
    Batch().Start(daily.id, 2, 123);
    shop->TryOpenInterruptedLuckySpinPacks();
    // The second request comes while the first wheel may still be opening. It must not disturb the
    // count, the seed or the purchase type checked below.
    shop->TryOpenInterruptedLuckySpinPacks();
    ASSERT_TRUE(RunUntil([&] { return frame->IsOpened<LuckySpinScreen>(); }, 5));
    const Ref<LuckySpinScreen> wheel = frame->Get<LuckySpinScreen>();
    EXPECT_EQ(wheel->Parameters.SpinCount, 2);
    EXPECT_EQ(wheel->Parameters.Seed, 123);
    EXPECT_EQ(wheel->Parameters.PurchaseType, "interrupted");
    EXPECT_EQ(SpinLeft(), "Spin Left: 2");
    wheel->Close();
    Step();
    EXPECT_TRUE(shop->TryOpenInterruptedLuckySpinPacks()) << "a closed wheel's spins come back";
    // The old reference is asked again: reopening shows the same screen object, filled once more
    // from the batch. No spin was taken, so the count is still 2.
    ASSERT_TRUE(RunUntil([&] { return wheel->IsOpened(); }, 5));
    EXPECT_EQ(wheel->Parameters.SpinCount, 2);
    EXPECT_EQ(wheel->Parameters.Seed, 123);
}

TEST_F(LuckySpinWheelTest, AResumeFindsNothingToDoOrDropsWhatItCannotPlay) {
    struct Case {
        int count;
        std::string packId;
        bool dropped;
    };
    // The first element names `Case` so that the list's type can be deduced. A batch with no spins
    // left is passed over silently, while one that has spins but no pack to play them on is
    // emptied with one warning.
    for (const Case& each : {Case{0, "spin_daily", false}, {2, "spin_gone", true}, {1, "", true}}) {
        SCOPED_TRACE(each.packId);
        Relaunch();
        Start();
        // Each case runs after a relaunch, so it needs a frame of its own and cannot inherit a
        // batch or a warning from the case before.
        frame = MakeFrame({"screens/shop/LuckySpin", "screens/shop/LuckySpinReward"});
        Batch().Start(each.packId, each.count, 9);
        Get<Shop::ShopService>()->TryOpenInterruptedLuckySpinPacks();
        // Leaves time for a wheel to open, so that finding none afterwards means something.
        RunFor(0.5);
        EXPECT_FALSE(frame->IsOpened<LuckySpinScreen>());
        EXPECT_EQ(Batch().GetCount(), each.dropped ? 0 : each.count);
        EXPECT_EQ(TakeWarnings().size(), each.dropped ? 1u : 0u);
    }

    // A wheel that is there already is that batch's.
    frame = MakeFrame({"screens/shop/LuckySpin", "screens/shop/LuckySpinReward"});
    const Ref<LuckySpinScreen> open = OpenWheel(CoinPack(), 2);
    Get<Shop::ShopService>()->TryOpenInterruptedLuckySpinPacks();
    Step(2);
    // The wheel keeps the pack it was opened with, since the request neither replaces it nor opens
    // another.
    EXPECT_EQ(open->Parameters.LuckySpinPack.id, "coins");
}

} // namespace
} // namespace LuckySpinSystem::UI
