/*
 * Checks the shop's popup for a single pack: the picture, contents and price it shows, and when a
 * tap on its buttons takes payment. The fixture's Open shows a pack, subscribes to the purchase
 * event and records the reported types in purchases, while the static helpers look nodes up by id
 * in the whole UI. A test opens a popup, presses a button, lets frames run and then compares the
 * balance, the recorded purchases and whether the popup still stands. The popup only takes the
 * price; granting is left to whoever opened it.
 */
#include "combat/gear/GearData.h"
#include "engine/ui/UiQuery.h"
#include "rewards/RewardsTest.h"
#include "shop/packs/ShopDay.h"
#include "shop/screens/ShopInfoScreen.h"

namespace Shop::UI {
namespace {

/// The popup in a frame of its own.
class ShopInfoTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        frame = MakeFrame({"screens/shop/ShopInfo", "screens/Toast"});
        Step(2);
    }

    // The subscription is tied to the popup itself, so it lives as long as the popup needs a
    // listener. Closing drops it, and the next Open subscribes again without counting a purchase
    // twice.
    Ref<ShopInfoScreen> Open(IShopPack pack) {
        const Ref<ShopInfoScreen> popup = frame->Open<ShopInfoScreen>(std::move(pack));
        popup->OnPurchased.Subscribe(popup, [this](const std::string& type) { purchases.push_back(type); });
        Step(2);
        return popup;
    }

    // False both for a node that is hidden and for one that does not exist, so a misspelt id would
    // pass an EXPECT_FALSE.
    static bool IsShown(std::string_view id) {
        const auto found = UiQuery::FindById(id);
        return !found.empty() && UiQuery::IsShown(*found.front());
    }
    static std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (const auto& shown : UiQuery::ListTexts())
            texts.push_back(shown.text);
        return texts;
    }
    // The id must exist: unlike IsShown, this takes the first match without looking whether there
    // is one.
    static const Sprite* ShownSprite(std::string_view id) {
        return UiQuery::FindById(id).front()->GetComponent<Image>()->GetSprite();
    }
    static std::string PriceText() { return UiQuery::FindById("priceText").front()->GetComponent<Label>()->GetText(); }
    static void Press(std::string_view id) { UiQuery::FindById(id).front()->GetComponent<Button>()->Click(); }
    /// The slots that show something, in their order.
    std::vector<std::string> Content() const {
        std::vector<std::string> amounts;
        // Hidden slots are skipped, so the result's size is also the number of the last filled
        // slot as long as slots fill from the first without gaps.
        for (const char* slot : {"contentAmount1", "contentAmount2", "contentAmount3"}) {
            if (IsShown(slot))
                amounts.push_back(UiQuery::FindById(slot).front()->GetComponent<Label>()->GetPlainText());
        }
        return amounts;
    }

    static CoinPack Coins(int amount, bool isFree = false) {
        CoinPack pack;
        pack.id = "coins_test";
        pack.amount = amount;
        pack.gemPrice = 10;
        pack.isFree = isFree;
        pack.label = "Test Gold";
        pack.iconKey = "shop/coins_pile";
        return pack;
    }

    Ref<UIFrame> frame;
    std::vector<std::string> purchases;
};

TEST_F(ShopInfoTest, EachKindOfPackShowsItsPictureAndWhatItHolds) {
    Open(Coins(1000));
    EXPECT_TRUE(IsShown("packGroup"));
    EXPECT_THAT(Content(), ::testing::ElementsAre("1000"));
    EXPECT_FALSE(IsShown("separator1"));
    EXPECT_FALSE(IsShown("rewardedButton"));
    // Closed before the next pack is opened, so that no node of the old content answers the
    // lookups by id.
    frame->Close<ShopInfoScreen>();

    CurrencyPack tickets = Coins(5);
    tickets.currencyUid = "ticket";
    Open(tickets);
    EXPECT_THAT(Content(), ::testing::ElementsAre("5"));
    EXPECT_EQ(UiQuery::FindById("contentItem1").front()->GetComponent<Image>()->GetSprite(),
              Assets::Get<CurrencyData>("ticket").Icon);
    frame->Close<ShopInfoScreen>();

    // A daily offer of gold has no id, and is shown all the same.
    Open(DailyOffer{.RewardType = RewardType::Gold,
                    .Amount = 300,
                    .PriceCurrency = &Assets::Get<CurrencyData>("gem"),
                    .Price = 5,
                    .Label = "Gold today"});
    EXPECT_TRUE(IsShown("packGroup"));
    EXPECT_THAT(Content(), ::testing::ElementsAre("300"));
    frame->Close<ShopInfoScreen>();

    // A chest for an ad needs server time, to be had once a day.
    SetServerTime();
    Open(ChestPack{
        .id = "chest_pack", .chestId = "chest_wood", .gemPrice = 30, .isRewarded = true, .label = "Wooden Chest"});
    EXPECT_TRUE(IsShown("chestGroup"));
    EXPECT_FALSE(IsShown("packGroup"));
    EXPECT_TRUE(IsShown("rewardedButton"));
    EXPECT_GE(Content().size(), 2u) << "gold and gear";
    EXPECT_THAT(ShownTexts(), ::testing::Contains("Wooden Chest"));
    // Slots are numbered from 1, so with two amounts shown this reads contentItem2, the last one
    // in use.
    EXPECT_EQ(ShownSprite(fmt::format("contentItem{}", Content().size())),
              frame->Get<ShopInfoScreen>()->GetGearSprite())
        << "gear yet to be drawn, last";
    frame->Close<ShopInfoScreen>();

    // Gear of one kind shows that gear among what the pack holds, not a picture of some other gear.
    const Combat::GearData& sneakers = Assets::Get<Combat::GearDatabase>().GetGear("old_sneakers");
    Open(DailyOffer{.RewardType = RewardType::Gear,
                    .Id = "old_sneakers",
                    .Amount = 10,
                    .PriceCurrency = &Assets::Get<CurrencyData>("gold"),
                    .Price = 600,
                    .Label = "Old Sneakers"});
    EXPECT_TRUE(IsShown("gearGroup"));
    EXPECT_THAT(Content(), ::testing::ElementsAre("x10"));
    EXPECT_EQ(ShownSprite("gearIcon"), sneakers.Icon);
    EXPECT_EQ(ShownSprite("contentItem1"), sneakers.Icon);
}

TEST_F(ShopInfoTest, APackItCannotShowOrGrantLeavesAWayOutAndPaysNothing) {
    SetBalance("gem", 100);
    // The popup has no view for this kind of pack. It still opens, with one error and its groups
    // and pay buttons hidden, and the close button has to work.
    Open(LuckySpinPack{.id = "wheel"});
    EXPECT_EQ(TakeErrors().size(), 1u);
    for (const char* group : {"chestGroup", "packGroup", "gearGroup", "paidButton", "rewardedButton"})
        EXPECT_FALSE(IsShown(group)) << group;
    Press("closeButton");
    Step(2);
    EXPECT_FALSE(frame->IsOpened<ShopInfoScreen>());

    // The pack itself is well formed; only the chest it names is unknown. The player has 100 gems
    // for a price of 30, so a short balance is not what hides the button.
    Open(ChestPack{.id = "chest_pack", .chestId = "no_such_chest", .gemPrice = 30, .label = "Mystery"});
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(IsShown("paidButton")) << "a chest that cannot be granted is never paid for";
    EXPECT_EQ(GetBalance("gem"), 100);
    EXPECT_TRUE(purchases.empty());
}

TEST_F(ShopInfoTest, ADailyOfferThatEndedWhileThePopupStoodTakesNoPrice) {
    SetBalance("gem", 100);
    SetServerTime(1'800'000'000);
    // The end is exclusive: at 1'800'000'060 the offer is already over, and at 1'800'000'059 it
    // still sells.
    const DailyOffer offer{.OfferId = "day_1_0",
                           .RewardType = RewardType::Gold,
                           .Amount = 300,
                           .PriceCurrency = &Assets::Get<CurrencyData>("gem"),
                           .Price = 5,
                           .Label = "Gold today",
                           .EndDateSec = 1'800'000'060};
    Open(offer);
    // No frame runs between the day's end and the tap, as when the device slept with the popup open.
    SetServerTime(1'800'000'060);
    // The end is checked again on the tap itself. If only the per-frame update watched the time,
    // this press would still take the 5 gems.
    Press("paidButton");
    Step(2);
    EXPECT_EQ(GetBalance("gem"), 100);
    EXPECT_TRUE(purchases.empty());
    EXPECT_FALSE(frame->IsOpened<ShopInfoScreen>());
    EXPECT_THAT(ShownTexts(), ::testing::Contains("These offers have ended"));

    // A second before its end it sells.
    SetServerTime(1'800'000'059);
    Open(offer);
    Press("paidButton");
    // The price is gone as soon as the press returns, 100 - 5 = 95, with no frame in between.
    EXPECT_EQ(GetBalance("gem"), 95);
    EXPECT_THAT(purchases, ::testing::ElementsAre("paid"));
}

TEST_F(ShopInfoTest, ThePriceIsPaidFromAnEqualBalanceAndAShortOneToastsAndCloses) {
    // Exactly the price of 10, so the purchase must pass on an equal balance and leave 0.
    SetBalance("gem", 10);
    Open(Coins(200));
    EXPECT_EQ(PriceText(), "10<sprite=gem>");
    Press("paidButton");
    Step(2);
    EXPECT_THAT(purchases, ::testing::ElementsAre("paid"));
    EXPECT_EQ(GetBalance("gem"), 0);
    EXPECT_FALSE(frame->IsOpened<ShopInfoScreen>());
    EXPECT_EQ(GetEvents("currency_change").back()["category"], "shop_coin_pack");

    // The list outlives a popup, so the first purchase has to be cleared before checking that the
    // second adds none. The balance is now 0 against a price of 10.
    purchases.clear();
    Open(Coins(200));
    Press("paidButton");
    Step(2);
    EXPECT_TRUE(purchases.empty());
    EXPECT_FALSE(frame->IsOpened<ShopInfoScreen>());
    EXPECT_THAT(ShownTexts(), ::testing::Contains("Not enough gems!"));

    EXPECT_FALSE(frame->Get<ShopInfoScreen>()->OnPurchased.HasSubscribers()) << "an opener subscribes anew";
}

// The popup takes the price and its opener grants: with the opener gone, a tap would pay for nothing.
TEST_F(ShopInfoTest, APopupWhoseOpenerHasGoneTakesNothing) {
    SetBalance("gem", 100);
    const Ref<Node> opener = Instantiate("<Panel/>");
    // Subscribed by hand and tied to the opener's node. The fixture's Open ties its listener to
    // the popup, which would survive the opener and let the payment through.
    frame->Open<ShopInfoScreen>(IShopPack{Coins(200)})->OnPurchased.Subscribe(opener, [](const std::string&) {});
    Step(2);
    // Destroying the node ends its subscription, which leaves the purchase event without listeners
    // when the button is pressed.
    opener->Destroy();
    Step(2);
    Press("paidButton");
    Step(2);
    EXPECT_EQ(GetBalance("gem"), 100);
    EXPECT_FALSE(frame->IsOpened<ShopInfoScreen>());
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("nothing is taken")));
}

TEST_F(ShopInfoTest, AFreePackIsFreeUntilItsClaimIsUsedAndThenOffersAnAd) {
    SetServerTime(1'800'000'000);
    Open(Coins(200, true));
    EXPECT_EQ(PriceText(), "FREE");
    EXPECT_FALSE(IsShown("rewardedButton"));
    frame->Close<ShopInfoScreen>();

    // Marks the gift as claimed by writing the saved value directly, under the pack's id plus
    // "_free".
    Get<ISavableDataFactory>()->Create("coins_test_free", 0).Set(ShopDay::ClaimedForever);
    Open(Coins(200, true));
    EXPECT_TRUE(IsShown("rewardedButton"));
    // With the claim used the pack is no longer free: its gem price of 10 is back, beside the ad.
    EXPECT_EQ(PriceText(), "10<sprite=gem>");
}

} // namespace
} // namespace Shop::UI
