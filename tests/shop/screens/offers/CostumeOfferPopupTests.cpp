/*
 * Opens the popups for a daily costume offer and its shards, and checks their texts, the payment
 * and who hears of it. The frame hands out the same popup at each opening, so a listener has to
 * last for one showing and no longer, or an earlier opener would be told of a later purchase. Open
 * subscribes under the opener's name and the fixture collects the calls, which makes a stale
 * listener visible.
 */
#include "engine/ui/UiQuery.h"
#include "rewards/RewardsTest.h"
#include "shop/screens/offers/CostumeOfferInfoScreen.h"
#include "shop/screens/sections/OfferPackContainer.h"

namespace CustomizationSystem::UI {
namespace {

class CostumeOfferPopupTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        frame = MakeFrame({"screens/shop/CostumeOfferInfo", "screens/shop/CostumeFragmentOfferInfo", "screens/Toast"});
        Step(2);
    }

    /// Subscribed as the card does, anew at each opening.
    template <class Popup = CostumeOfferInfoScreen>
    Ref<Popup> Open(std::string opener, int amount = 1) {
        const Ref<Popup> popup =
            frame->Open<Popup>(Shop::DailyOffer{.OfferId = "day_1",
                                                .RewardType = Shop::RewardType::Costume,
                                                .Id = "ninja",
                                                .Amount = amount,
                                                .PriceCurrency = &Assets::Get<CurrencyData>("gold"),
                                                .Price = 100});
        // The opener is captured by copy because the callback runs after this function has
        // returned.
        popup->OnPurchased.Subscribe(
            popup, [this, opener](const std::string& type) { purchases.push_back(opener + " " + type); });
        Step(2);
        return popup;
    }
    void Press(std::string_view id) {
        UiQuery::FindById(id).front()->GetComponent<Button>()->Click();
        Step(2);
    }
    static std::string Text(std::string_view id) {
        return UiQuery::FindById(id).front()->GetComponent<Label>()->GetPlainText();
    }

    Ref<UIFrame> frame;
    std::vector<std::string> purchases;
};

TEST_F(CostumeOfferPopupTest, APaymentReachesOnlyThisShowingsOpenerAndTooLittleGoldSpendsNothing) {
    // One gold short of the offer's price of 100. The press closes the popup, but neither takes
    // gold nor calls the listener.
    SetBalance("gold", 99);
    const Ref<CostumeOfferInfoScreen> popup = Open("first");
    EXPECT_EQ(Text("characterNameText"), "Ninja");
    EXPECT_EQ(Text("rarityText"), "RARE");
    EXPECT_EQ(Text("purchaseButtonText"), "100");
    Press("purchaseButton");
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(GetBalance("gold"), 99);
    EXPECT_TRUE(purchases.empty());

    // The popup is closed already, and closing it once more must do no harm.
    popup->Close();
    Open("second");
    // The handle from the first opening closes the second showing, as both are the same popup.
    popup->Close();
    SetBalance("gold", 100);
    Open("third");
    Press("purchaseButton");
    EXPECT_THAT(purchases, testing::ElementsAre("third paid")) << "earlier openers are not paid for";
    EXPECT_EQ(GetBalance("gold"), 0);
    EXPECT_EQ(GetEvents("currency_change").back()["category"], "shop_offer_pack_ninja");
}

TEST_F(CostumeOfferPopupTest, TheShardsPopupShowsItsAmount) {
    // The offer is still of the costume type: the popup's class decides that an amount is shown.
    Open<CostumeFragmentOfferInfoScreen>("card", 5);
    EXPECT_EQ(Text("amountText"), "x5");
}

TEST(OfferSectionCountdown, ShowsTheHoursWithinTheDayAndEndsAtNothing) {
    // 26 hours and 5 minutes wrap at 24 hours, so the label reads 02:05:00. At zero or below, the
    // bare 00:00:00 comes without the text in front.
    EXPECT_EQ(Shop::UI::OfferPackContainer::FormatTimeLeft(26 * 3600 + 5 * 60), "<sprite=11>New Offers In 02:05:00");
    EXPECT_EQ(Shop::UI::OfferPackContainer::FormatTimeLeft(59), "<sprite=11>New Offers In 00:00:59");
    EXPECT_EQ(Shop::UI::OfferPackContainer::FormatTimeLeft(0), "00:00:00");
    EXPECT_EQ(Shop::UI::OfferPackContainer::FormatTimeLeft(-40), "00:00:00");
}

} // namespace
} // namespace CustomizationSystem::UI
