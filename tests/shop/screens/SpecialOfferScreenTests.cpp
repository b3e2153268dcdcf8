#include "app/analytics/AnalyticService.h"
#include "app/ui_framework/helpers/PreLoadingService.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/RewardsTest.h"
#include "shop/FakeStore.h"
#include "shop/catalogue/ShopService.h"
#include "shop/screens/special_offers/SpecialOfferPopup.h"
#include "shop/screens/special_offers/SpecialOfferScreen.h"
#include "standins/store/LocalStore.h"

namespace Shop::UI {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// The offers' screen in a frame of its own, with the shop open to the player and server time known.
class SpecialOfferScreenTest : public Testing::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        SetServerTime();
        SetTrophies(100'000);
        Scope().InstantiateAndBind<Kto::UI::PreLoadingService>();
        frame = MakeFrame({"screens/shop/SpecialOffer", "screens/menu/PreLoading"});
        // The special offers of the store that the game ships with.
        const auto store = Scope().Create<Testing::FakeStore>();
        for (const Halyx::Billing::Product& product : Assets::Get<Standins::StoreCatalog>().products) {
            if (product.properties.contains("type") && product.properties.at("type") == "special_offer")
                store->products.emplace_back(product);
        }
        Get<VornGames::Framework::IVornFrameworkGateway>()->Services.IAP = store;
        ASSERT_TRUE(RunUntil([] { return Get<ShopService>()->IsReady(); }));
    }

    static Product Offer(std::string id) { return Get<ShopService>()->GetProductById(id).value(); }

    static std::vector<std::string> ShownLabels() {
        std::vector<std::string> labels;
        for (const Ref<SpecialOfferPopup>& popup : Scenes::FindAll<SpecialOfferPopup>()) {
            if (popup->GetNode().IsActiveInHierarchy())
                labels.push_back(popup->GetNode().Find("labelText")->GetComponent<Label>()->GetPlainText());
        }
        return labels;
    }
    static void CloseShownPopup() {
        Scenes::FindFirst<SpecialOfferPopup>()->GetNode().Find("closeButton")->GetComponent<Button>()->Click();
    }

    Ref<UIFrame> frame;
};

// An offer whose look cannot be had must not leave the screen standing with nothing to close.
TEST_F(SpecialOfferScreenTest, SkipsAnOfferWhoseLookDoesNotLoadAndClosesWhenNothingIsLeft) {
    Product broken = Offer("special_offer_astronaut");
    broken.productVisual = "special_offer_lost";
    const Ref<SpecialOfferScreen> screen =
        frame->Open<SpecialOfferScreen>({.SpecialOfferProducts = {broken, Offer("special_offer_knight")}});
    const bool shown = RunUntil([] { return !ShownLabels().empty(); });
    ASSERT_TRUE(shown);
    EXPECT_THAT(ShownLabels(), ElementsAre("Knight's Honour"));

    CloseShownPopup();
    Step(3);
    EXPECT_FALSE(screen->IsOpened());

    // Alone, it closes the screen at once.
    frame->Open<SpecialOfferScreen>({.SpecialOfferProducts = {broken}, .FromButton = true});
    Step(30);
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_TRUE(ShownLabels().empty());
}

TEST_F(SpecialOfferScreenTest, AForcedOfferIsShownAsOftenAsItsDayAllowsAndItsButtonAlwaysShowsIt) {
    Product knight = Offer("special_offer_knight");
    knight.dailyShowLimit = 2;
    const auto open = [&](bool fromButton) {
        const Ref<SpecialOfferScreen> screen =
            frame->Open<SpecialOfferScreen>({.SpecialOfferProducts = {knight}, .FromButton = fromButton});
        Step(30);
        const bool shown = !ShownLabels().empty();
        if (shown)
            CloseShownPopup();
        Step(3);
        EXPECT_FALSE(screen->IsOpened());
        return shown;
    };
    EXPECT_TRUE(open(false));
    EXPECT_TRUE(open(false));
    EXPECT_FALSE(open(false)) << "twice a day";
    EXPECT_TRUE(open(true)) << "the button is not limited";
    EXPECT_EQ(
        Get<VornGames::Savable::ISavableDataFactory>()->Create(SpecialOfferScreen::ShowCountKeyByDay(knight), 0).Get(),
        2)
        << "and does not count";

    // Once the costume is the player's, not even the button shows it.
    Cosmetics()->AddCostume("knight");
    EXPECT_FALSE(open(true));
}

// An offer that shows at start is marked as shown by the day's first look at it, even when its match interval then
// holds it back: with a limit of one it is not shown again that day.
TEST_F(SpecialOfferScreenTest, AnOfferThatShowsAtStartCountsItsFirstLookOfTheDay) {
    Product knight = Offer("special_offer_knight");
    knight.showStart = true;
    knight.dailyShowLimit = 1;
    knight.matchCountInterval = 3;
    knight.secondInterval = 0;
    const auto prefs = Get<VornGames::Savable::ISavableDataFactory>();
    const auto openForced = [&] {
        frame->Open<SpecialOfferScreen>({.SpecialOfferProducts = {knight}});
        Step(30);
        return !ShownLabels().empty();
    };
    prefs->Create("attempt_count", 0).Set(1);
    EXPECT_FALSE(openForced()) << "one match is no multiple of three";
    EXPECT_EQ(prefs->Create(SpecialOfferScreen::ShowCountKeyByDay(knight), 0).Get(), 1);

    prefs->Create("attempt_count", 0).Set(3);
    EXPECT_FALSE(openForced()) << "its one showing of the day is used";
}

// Shards, trails and smash effects have no place of their own on the popup: only gear, a chest or a costume fills it.
TEST_F(SpecialOfferScreenTest, OnlyGearAChestOrACostumeFillsThePopupsRewardPlace) {
    Product offer = Offer("special_offer_knight");
    offer.rewards = {
        {RewardType::Currency, "gold", 500}, {RewardType::CostumeFragment, "ninja", 5}, {RewardType::Trail, "dust", 1}};
    frame->Open<SpecialOfferScreen>({.SpecialOfferProducts = {offer}, .FromButton = true});
    ASSERT_TRUE(RunUntil([] { return !ShownLabels().empty(); }));
    const Ref<SpecialOfferPopup> popup = Scenes::FindFirst<SpecialOfferPopup>();
    Step(3);
    const auto isShown = [&](const char* id) { return popup->GetNode().Find(id)->IsActiveInHierarchy(); };
    EXPECT_TRUE(isShown("goldObject"));
    EXPECT_FALSE(isShown("gemObject"));
    EXPECT_FALSE(isShown("rewardObject"));
    CloseShownPopup();

    offer.rewards.push_back({RewardType::Chest, "chest_wood", 2});
    frame->Open<SpecialOfferScreen>({.SpecialOfferProducts = {offer}, .FromButton = true});
    ASSERT_TRUE(RunUntil([] { return !ShownLabels().empty(); }));
    Step(3);
    const Ref<SpecialOfferPopup> chestPopup = Scenes::FindFirst<SpecialOfferPopup>();
    EXPECT_TRUE(chestPopup->GetNode().Find("rewardObject")->IsActiveInHierarchy());
    EXPECT_EQ(chestPopup->GetNode().Find("rewardAmountText")->GetComponent<Label>()->GetPlainText(), "x2");
}

} // namespace
} // namespace Shop::UI
