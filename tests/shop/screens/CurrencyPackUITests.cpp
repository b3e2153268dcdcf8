/*
 * Drives single coin and ticket cards through taps and checks what they show, pay out and save.
 * SetUp binds the currency flow service and gives it a gold bar before a card exists, as a claimed
 * pack sends coins flying to that bar. MakeCard then builds a card from a pack, and the tests tap
 * its background and compare the balance, the saved claim, the free item count and the popup.
 * Server time decides whether a free pack can be claimed, so the tests set it, or leave it unset,
 * before making the card.
 */
#include "app/economy/CurrencyBar.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/economy/flow/UIFlowHandler.h"
#include "engine/ui/UiQuery.h"
#include "rewards/RewardsTest.h"
#include "shop/packs/ShopDay.h"
#include "shop/screens/ShopInfoScreen.h"
#include "shop/screens/cards/ShopCoinPackUI.h"
#include "shop/screens/cards/ShopCurrencyTicketPackUI.h"

namespace Shop::UI {
namespace {

/// A coin card on its own, on a canvas of the frame, as its section would make it.
class CurrencyPackUITest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        frame = MakeFrame({"screens/shop/ShopInfo", "screens/Toast"});
        const Ref<CurrencyFlowService> flows = Scope().InstantiateAndBind<CurrencyFlowService>();
        // The bar that the coins fly to.
        const Ref<CurrencyBar> bar = Assets::Get<Template>("screens/parts/CurrencyBar")
                                         .Instantiate(&frame->GetCanvasRoot())
                                         ->GetComponent<CurrencyBar>();
        bar->Initialize(Get<CurrencySave>(), &Assets::Get<CurrencyData>("gold"));
        flows->SetBar(bar);
        Step(2);
    }

    // The result can be empty: a card that refuses its pack in Init is gone after the two frames,
    // and the Ref then tests false. Callers use that to tell a rejected pack from an accepted one.
    template <class Card = ShopCoinPackUI>
    Ref<Card> MakeCard(const IShopPack& pack, std::string_view name = "screens/shop/cards/CoinPackCard") {
        const Ref<Card> card = Assets::Get<Template>(name).Instantiate(&frame->GetCanvasRoot())->GetComponent<Card>();
        card->Init(pack, nullptr, nullptr);
        Step(2);
        return card;
    }

    static bool IsShown(const Ref<ShopCoinPackUI>& card, std::string_view id) {
        return UiQuery::IsShown(*card->GetNode().Find(id));
    }
    static void Tap(const Ref<ShopCoinPackUI>& card) {
        card->GetNode().Find("background")->GetComponent<Button>()->Click();
    }
    static int FreeItems() { return Get<ShopService>()->GetFreeItemCount(); }

    static CoinPack Pile(bool isFree) {
        CoinPack pack;
        pack.id = "coins_pile";
        pack.amount = 200;
        pack.gemPrice = 10;
        pack.isFree = isFree;
        pack.label = "Pile of Gold";
        pack.iconKey = "shop/coins_pile";
        pack.badgeType = "badge_red_rounded";
        pack.badgeText = "Free gift";
        return pack;
    }

    Ref<UIFrame> frame;
};

TEST_F(CurrencyPackUITest, AFreePackIsClaimedOnceAndThenOffersItsAd) {
    SetServerTime(1'800'000'000);
    const float gold = GetBalance("gold");
    const Ref<ShopCoinPackUI> card = MakeCard(Pile(true));
    EXPECT_TRUE(IsShown(card, "freeObject"));
    EXPECT_TRUE(IsShown(card, "badgeView"));
    EXPECT_EQ(FreeItems(), 1) << "the store tab shows that something is free";

    Tap(card);
    Step(2);
    EXPECT_EQ(GetBalance("gold"), gold + 200) << "at once, before the coins land";
    // The claim is saved under the pack's id with "_free" added, so renaming a pack would make its
    // gift claimable again.
    EXPECT_EQ(Get<ISavableDataFactory>()->Create("coins_pile_free", 0).Get(), ShopDay::ClaimedForever);
    EXPECT_EQ(GetEvents("currency_change").back()["category"], "shop_coin_pack_coins_pile_free");
    const std::vector<Ref<Node>> coins = UiQuery::FindByComponent("UIFlowHandler");
    ASSERT_EQ(coins.size(), 1u);
    // The number of flying coins is not the amount: 200 gold is shown by 10 coins.
    EXPECT_EQ(coins.front()->GetComponent<UIFlowHandler>()->count, 10);
    EXPECT_TRUE(IsShown(card, "rewardedObject"));
    EXPECT_FALSE(IsShown(card, "freeObject"));
    EXPECT_FALSE(IsShown(card, "badgeView")) << "nothing left to point at";
    EXPECT_EQ(FreeItems(), 0);

    // From now on a tap opens the popup, which offers the ad.
    Tap(card);
    Step(2);
    EXPECT_TRUE(frame->IsOpened<ShopInfoScreen>());
    // The second tap grants nothing, since the claim is already saved.
    EXPECT_EQ(GetBalance("gold"), gold + 200);
}

TEST_F(CurrencyPackUITest, WithoutServerTimeAFreePackIsNeitherClaimedNorOffered) {
    const float gold = GetBalance("gold");
    const Ref<ShopCoinPackUI> card = MakeCard(Pile(true));
    RunFor(0.5);
    EXPECT_TRUE(IsShown(card, "rewardedObject"));
    EXPECT_EQ(FreeItems(), 0);
    Tap(card);
    Step(2);
    EXPECT_FALSE(frame->IsOpened<ShopInfoScreen>());
    EXPECT_EQ(GetBalance("gold"), gold);

    // Once server time is known, the card shows the claim and the store tab counts it the next time it is shown.
    SetServerTime(1'800'000'000);
    // A card reads the server time again when it is shown, so switching it off and on stands for
    // the player coming back to the tab.
    card->GetNode().SetActive(false);
    card->GetNode().SetActive(true);
    Step(2);
    EXPECT_TRUE(IsShown(card, "freeObject"));
    EXPECT_EQ(FreeItems(), 1);

    const Ref<ShopCoinPackUI> paid = MakeCard(Pile(false));
    EXPECT_TRUE(IsShown(paid, "paidObject"));
    Tap(paid);
    Step(2);
    EXPECT_TRUE(frame->IsOpened<ShopInfoScreen>()) << "a pack for gems needs no server time";
}

TEST_F(CurrencyPackUITest, ABadPackIsLeftOutBeforeAnythingIsPaid) {
    CoinPack pack = Pile(false);
    // Only the price is wrong, so the card's absence and the single error come from the negative
    // price.
    pack.gemPrice = -10;
    EXPECT_FALSE(MakeCard(pack));
    // Taking the errors also empties the list, which is why the next check expects one again and
    // not two.
    EXPECT_EQ(TakeErrors().size(), 1u);

    CurrencyPack gems = Pile(false);
    gems.currencyUid = "gem";
    EXPECT_FALSE(MakeCard<ShopCurrencyTicketPackUI>(gems, "screens/shop/cards/TicketPackCard"))
        << "a pack of gems in the ticket list";
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The same pack with just the currency changed is accepted, which pins the earlier refusal on
    // the currency.
    gems.currencyUid = "ticket";
    EXPECT_TRUE(MakeCard<ShopCurrencyTicketPackUI>(gems, "screens/shop/cards/TicketPackCard"));
}

} // namespace
} // namespace Shop::UI
