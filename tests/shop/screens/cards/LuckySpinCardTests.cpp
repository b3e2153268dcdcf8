/*
 * Checks how a lucky spin pack's card turns server time into a countdown and a free spin. Time is
 * cut into cycles of the pack's duration, and the free spin is remembered under a key made of the
 * pack's id and the cycle's number, so a new cycle starts with an unused one. The card also keeps
 * the shop's count of free items in step with its offer. Tests set the server time, let the scene
 * run past a second, and read the card's labels and that count.
 */
#include "app/ui_framework/helpers/PreLoadingService.h"
#include "engine/scene/Scenes.h"
#include "shop/catalogue/ShopService.h"
#include "shop/lucky_spin/LuckySpinTest.h"
#include "shop/screens/cards/LuckySpinShopPackUI.h"
#include "shop/screens/lucky_spin/LuckySpinInfoScreen.h"

namespace Shop::UI {
namespace {

using LuckySpinSystem::UI::LuckySpinInfoScreen;

/// A lucky spin pack's card as its section makes it, with the pack screen that it opens.
class LuckySpinCardTest : public LuckySpinSystem::LuckySpinTest {
protected:
    void SetUp() override {
        LuckySpinTest::SetUp();
        Scope().InstantiateAndBind<Kto::UI::PreLoadingService>();
        frame = MakeFrame({"screens/shop/LuckySpinInfo", "screens/menu/PreLoading", "screens/Toast"});
        Step(2);
    }

    Ref<Node> MakeCard(const LuckySpinPack& pack) {
        const Ref<Node> root =
            Assets::Get<Template>("screens/shop/cards/LuckySpinPackCard").Instantiate(&Scenes::GetActive().GetTop());
        const Ref<LuckySpinShopPackUI> card = root->GetComponent<LuckySpinShopPackUI>();
        card->Init(IShopPack{pack}, nullptr, nullptr);
        Step(2);
        return root;
    }
    static std::string TextOf(const Node& root, std::string_view id) {
        return root.Find(id)->GetComponent<Label>()->GetText();
    }
    // The duration is the cycle's length in seconds. The gem price is set for free packs too, so a
    // free card must prefer its offer to the price.
    static LuckySpinPack Daily(int duration, bool isFree = true) {
        LuckySpinPack pack = Pack("daily", {Category(LuckySpinRewardType::Coin, 1, {"coin"}, Rarity::Common, 50)});
        pack.visualId = "spin_daily";
        pack.costumeId = "coin";
        pack.rewardType = LuckySpinRewardType::Coin;
        pack.isFree = isFree;
        pack.gemPrice = 150;
        pack.duration = duration;
        return pack;
    }
    static int FreeItems() { return Get<ShopService>()->GetFreeItemCount(); }

    Ref<UIFrame> frame;
};

TEST_F(LuckySpinCardTest, CountsDownItsCycleAndOffersItsFreeSpinOncePerCycle) {
    // With cycles of 600 seconds, 950 lies in cycle 1, which runs from 600 to 1200. That leaves
    // 250 seconds, or 4m 10s, and it is why the saved key below ends in 1.
    SetServerTime(950);
    const Ref<Node> card = MakeCard(Daily(600));
    EXPECT_EQ(TextOf(*card, "timerText"), "0h 4m 10s");
    EXPECT_EQ(TextOf(*card, "priceText"), "FREE");
    EXPECT_EQ(FreeItems(), 1);
    // A little over a second, so that the countdown's next tick is surely past.
    RunFor(1.05);
    EXPECT_EQ(TextOf(*card, "timerText"), "0h 4m 9s");

    // Taken on the pack screen: the card follows as soon as that screen closes.
    Get<VornGames::Savable::ISavableDataFactory>()->Create("FreeSpinAvailable_daily_1", true).Set(false);
    // Nothing is spun here: the flag was already cleared above, and opening and closing the screen
    // is what makes the card read it again.
    frame->Open<LuckySpinInfoScreen>(Daily(600));
    Step(2);
    frame->Close<LuckySpinInfoScreen>();
    Step(2);
    EXPECT_EQ(TextOf(*card, "priceText"), "<sprite=10>FREE");

    // The very start of cycle 2, as 1200 is twice 600. Its flag has never been written, so the
    // spin is free again and the full ten minutes are left.
    SetServerTime(1200);
    EXPECT_TRUE(RunUntil([&] { return TextOf(*card, "priceText") == "FREE"; }, 2))
        << "a new cycle brings a free spin of its own";
    EXPECT_EQ(TextOf(*card, "timerText"), "0h 10m 0s");
}

TEST_F(LuckySpinCardTest, AFreeSpinThatServerTimeBringsLaterCountsInTheShop) {
    const Ref<Node> card = MakeCard(Daily(600));
    EXPECT_EQ(TextOf(*card, "timerText"), "NO INTERNET!");
    EXPECT_EQ(FreeItems(), 0) << "no free spin is offered before server time";

    // The card is not shown anew or refreshed by hand. Its own tick has to find the time and add
    // the free spin to the shop's count.
    SetServerTime(950);
    RunFor(1.05);
    EXPECT_EQ(TextOf(*card, "priceText"), "FREE");
    EXPECT_EQ(FreeItems(), 1);
}

TEST_F(LuckySpinCardTest, APackWithoutCyclesShowsNoCountdownAndAPaidPackItsGems) {
    SetServerTime(950);
    // A duration of zero or less means no cycle: no countdown, and the same label as a free pack
    // whose spin is taken. A paid pack keeps its countdown but shows its 150 gems.
    const struct {
        LuckySpinPack pack;
        bool showsTimer;
        std::string price;
    } cases[] = {
        {Daily(0), false, "<sprite=10>FREE"},
        {Daily(-5), false, "<sprite=10>FREE"},
        {Daily(600, false), true, "<sprite=9>150"},
    };
    for (const auto& [pack, showsTimer, price] : cases) {
        const Ref<Node> card = MakeCard(pack);
        RunFor(1.05);
        EXPECT_EQ(card->Find("timerText")->IsActiveInHierarchy(), showsTimer) << pack.duration;
        EXPECT_EQ(TextOf(*card, "priceText"), price) << pack.duration;
        // Removed before the next case, so that the cards do not stand side by side.
        card->Destroy();
        Step(2);
    }
    EXPECT_EQ(FreeItems(), 0);
}

} // namespace
} // namespace Shop::UI
