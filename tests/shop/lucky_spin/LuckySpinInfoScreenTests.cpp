#include "app/ui_framework/helpers/PreLoadingScreen.h"
#include "app/ui_framework/helpers/PreLoadingService.h"
#include "shop/lucky_spin/LuckySpinBatch.h"
#include "shop/lucky_spin/LuckySpinTest.h"
#include "shop/screens/lucky_spin/LuckySpinInfoItem.h"
#include "shop/screens/lucky_spin/LuckySpinInfoScreen.h"
#include "shop/screens/lucky_spin/LuckySpinScreen.h"

namespace LuckySpinSystem::UI {
namespace {

/// The pack screen in a frame with the wheel that it opens.
class LuckySpinInfoTest : public LuckySpinTest {
protected:
    void SetUp() override {
        LuckySpinTest::SetUp();
        Scope().InstantiateAndBind<Kto::UI::PreLoadingService>();
        frame = MakeFrame(
            {"screens/shop/LuckySpinInfo", "screens/shop/LuckySpin", "screens/menu/PreLoading", "screens/Toast"});
        Step(2);
    }

    static LuckySpinPack Paid() {
        LuckySpinPack pack = Pack("paid", {Category(LuckySpinRewardType::Coin, 1, {"coin"}, Rarity::Common, 50)});
        pack.label = "Paid Spin";
        pack.gemPrice = 50;
        pack.duration = 600;
        return pack;
    }
    static LuckySpinPack Free(int duration) {
        LuckySpinPack pack = Paid();
        pack.id = "free";
        pack.label = "Free Spin";
        pack.isFree = true;
        pack.duration = duration;
        return pack;
    }

    std::string Text(std::string_view id) const {
        return frame->Get<LuckySpinInfoScreen>()->GetNode().Find(id)->GetComponent<Label>()->GetText();
    }
    bool IsShown(std::string_view id) const {
        return frame->Get<LuckySpinInfoScreen>()->GetNode().Find(id)->IsActiveInHierarchy();
    }
    void Press(std::string_view id) const {
        frame->Get<LuckySpinInfoScreen>()->GetNode().Find(id)->GetComponent<Button>()->Click();
    }
    Ref<Slider> SpinSlider() const {
        return frame->Get<LuckySpinInfoScreen>()->GetNode().Find("slider")->GetComponent<Slider>();
    }

    Ref<UIFrame> frame;
};

TEST_F(LuckySpinInfoTest, EveryOpeningShowsItsOwnPackAndPriceAtOnce) {
    SetServerTime(1000);
    SetBalance("gem", 1000);
    frame->Open<LuckySpinInfoScreen>(Free(300));
    // Before a single frame, so before any look has loaded: a tap here takes the free spin of this pack.
    EXPECT_EQ(Text("headerText"), "Free Spin");
    EXPECT_EQ(Text("purchaseButtonText"), "FREE");
    frame->Close<LuckySpinInfoScreen>();
    Step(2);

    // The slider is already at 1 from before, so it reports no change: the texts still follow this pack.
    frame->Open<LuckySpinInfoScreen>(Paid());
    EXPECT_EQ(Text("headerText"), "Paid Spin");
    EXPECT_EQ(Text("purchaseButtonText"), "<sprite=9>50");
    EXPECT_EQ(Text("amountText"), "x1");
    EXPECT_TRUE(IsShown("selectAmountGroup"));
}

TEST_F(LuckySpinInfoTest, TheSliderSellsWholeSpinsAndOneTapPaysOnce) {
    SetServerTime(1000);
    SetBalance("gem", 149);
    frame->Open<LuckySpinInfoScreen>(Paid());
    Step(2);
    SpinSlider()->SetValue(2.6f);
    EXPECT_EQ(SpinSlider()->GetValue(), 3) << "whole numbers only";
    EXPECT_EQ(Text("purchaseButtonText"), "<sprite=9>150");
    EXPECT_EQ(Text("amountText"), "x3");
    Press("purchaseButton");
    EXPECT_EQ(GetBalance("gem"), 149) << "short of gems, nothing is spent";
    EXPECT_EQ(Batch().GetCount(), 0);

    SetBalance("gem", 400);
    Press("purchaseButton");
    Press("purchaseButton");
    Press("closeButton");
    EXPECT_EQ(GetBalance("gem"), 250) << "a second tap while the wheel opens pays nothing";
    EXPECT_EQ(Batch().GetCount(), 3);
    EXPECT_EQ(Batch().GetPackId(), "paid");
    Step(10);
    EXPECT_TRUE(frame->IsOpened<LuckySpinScreen>());
    EXPECT_FALSE(frame->IsOpened<LuckySpinInfoScreen>());
    // The wheel is open: the pack screen, opened again, takes nothing more.
    frame->Open<LuckySpinInfoScreen>(Paid());
    Step(2);
    Press("purchaseButton");
    EXPECT_EQ(GetBalance("gem"), 250);
}

TEST_F(LuckySpinInfoTest, AFreePackWithoutCyclesOffersNoFreeSpinAndNoCountdown) {
    SetServerTime(1000);
    frame->Open<LuckySpinInfoScreen>(Free(0));
    Step(2);
    EXPECT_FALSE(frame->Get<LuckySpinInfoScreen>()->IsFreeAvailable());
    EXPECT_FALSE(IsShown("timerText"));
    EXPECT_FALSE(IsShown("purchaseButton"));
    EXPECT_TRUE(IsShown("rewardedButton"));
    EXPECT_EQ(Batch().GetCount(), 0);
}

TEST_F(LuckySpinInfoTest, TheFreeSpinIsTakenOncePerCycle) {
    SetServerTime(1000);
    frame->Open<LuckySpinInfoScreen>(Free(300));
    Step(2);
    EXPECT_EQ(Text("timerText"), "0h 3m 20s");
    Press("purchaseButton");
    Press("purchaseButton");
    EXPECT_FALSE(Get<VornGames::Savable::ISavableDataFactory>()->Create("FreeSpinAvailable_free_3", true).Get());
    EXPECT_EQ(Batch().GetCount(), 1);
    Step(10);
    EXPECT_TRUE(frame->IsOpened<LuckySpinScreen>());

    // Opened again in the same cycle, once that spin is played, the pack offers its spins for ads.
    frame->Close<LuckySpinScreen>();
    Batch().CountDown();
    frame->Open<LuckySpinInfoScreen>(Free(300));
    Step(2);
    EXPECT_FALSE(IsShown("purchaseButton"));
    EXPECT_TRUE(IsShown("rewardedButton"));
    frame->Get<LuckySpinInfoScreen>()->Close();
    Step(2);

    // Nor does a clock set back a cycle, to one whose spin was never taken, bring a free spin round again.
    SetServerTime(700);
    frame->Open<LuckySpinInfoScreen>(Free(300));
    Step(2);
    EXPECT_FALSE(IsShown("purchaseButton"));
    EXPECT_TRUE(IsShown("rewardedButton"));
}

// A wheel closed with spins left keeps them: whatever pack is asked for next says so and plays those, and neither
// its free spin nor any gems are taken for another batch over them.
TEST_F(LuckySpinInfoTest, SpinsThatWaitArePlayedBeforeAnyOtherBatchStarts) {
    SetServerTime(1000);
    SetBalance("gem", 1000);
    Batch().Start("spin_showtime", 2, 77);
    for (const LuckySpinPack& asked : {Free(300), Paid()}) {
        SCOPED_TRACE(asked.id);
        frame->Open<LuckySpinInfoScreen>(LuckySpinPack{asked});
        Step(2);
        EXPECT_TRUE(IsShown("waitingText"));
        EXPECT_EQ(Text("waitingText"), "2 SPINS WAITING");
        EXPECT_EQ(Text("purchaseButtonText"), "SPIN");
        EXPECT_FALSE(IsShown("selectAmountGroup"));
        EXPECT_FALSE(IsShown("rewardedButton"));
        Press("purchaseButton");
        Step(10);
        ASSERT_TRUE(frame->IsOpened<LuckySpinScreen>());
        const Ref<LuckySpinScreen> wheel = frame->Get<LuckySpinScreen>();
        EXPECT_EQ(wheel->Parameters.LuckySpinPack.id, "spin_showtime");
        EXPECT_EQ(wheel->Parameters.SpinCount, 2);
        EXPECT_EQ(wheel->Parameters.Seed, 77);
        EXPECT_FALSE(frame->IsOpened<LuckySpinInfoScreen>());
        wheel->Close();
        Step();
    }
    EXPECT_TRUE(Get<VornGames::Savable::ISavableDataFactory>()->Create("FreeSpinAvailable_free_3", true).Get());
    EXPECT_EQ(GetBalance("gem"), 1000);
    EXPECT_EQ(Batch().GetCount(), 2);

    Batch().Drop();
    frame->Open<LuckySpinInfoScreen>(Paid());
    Step(2);
    EXPECT_FALSE(IsShown("waitingText"));
    EXPECT_EQ(Text("purchaseButtonText"), "<sprite=9>50");
}

TEST_F(LuckySpinInfoTest, TheLoadingOverlayGoesOnceTheLookAndRatesAreIn) {
    SetServerTime(1000);
    frame->Open<LuckySpinInfoScreen>(Paid());
    Step(10);
    EXPECT_FALSE(Get<Kto::UI::PreLoadingService>()->HasPendingLoads());
    EXPECT_FALSE(frame->IsOpened<Kto::UI::PreLoadingScreen>());
    EXPECT_EQ(frame->Get<LuckySpinInfoScreen>()->GetNode().GetComponentsInChildren<LuckySpinInfoItem>().size(), 1u)
        << "one row, for the pack's only category";
}

} // namespace
} // namespace LuckySpinSystem::UI
