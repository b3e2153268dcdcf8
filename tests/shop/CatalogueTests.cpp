/*
 * Feeds a fake store and daily offers to the shop service and checks the products, packs and
 * offers it gives out, and what the shop utility lets a new player see. Store products arrive as
 * JSON through OpenStore, and the service is ready only after they are there. Daily offers go in
 * through SetOffers and compete by priority. Coin and ticket packs come from the service without a
 * store being opened.
 */
#include "rewards/RewardsTest.h"
#include "shop/FakeStore.h"
#include "shop/catalogue/ShopUIExtensions.h"
#include "shop/catalogue/ShopUtility.h"

namespace Shop {
namespace {

using namespace VornGames::Framework::VornHalyx;
using ::testing::ElementsAre;
using Testing::FakeStore;
using ::testing::Field;

class CatalogueTest : public Testing::RewardsTest {
protected:
    static Ref<ShopService> Service() { return Get<ShopService>(); }

    Ref<FakeStore> OpenStore(std::string_view products) {
        const auto store = Scope().Create<FakeStore>();
        Get<VornGames::Framework::IVornFrameworkGateway>()->Services.IAP = store;
        // A connected store without products does not make the service ready. It takes the
        // products and further steps, with no refresh event raised here.
        Step(2);
        EXPECT_FALSE(Service()->IsReady());
        for (const auto& product : Deserialize<std::vector<Halyx::Billing::Product>>(products))
            store->products.emplace_back(product);
        Step(2);
        EXPECT_TRUE(Service()->IsReady());
        return store;
    }

    static void SetOffers(std::string eventId, int priority, std::string_view config) {
        // The config is parsed before SetDailyOffers is called, so a broken one throws and leaves
        // the offers as they were.
        Service()->SetDailyOffers(DailyOfferEvent::Parse({.id = std::move(eventId), .config = ParseJson(config)}),
                                  priority);
    }
};

TEST_F(CatalogueTest, ReadsAProductsPropertiesAndItems) {
    OpenStore(R"([{"virtualProductName": "untyped", "properties": {"label": "No"}}, {
        "virtualProductName": "deal",
        "items": {"gold": 100, "gem": 5, "lucky_tee": 3, "chest_wood": 1, "ninja": 1, "dust": 1, "pow": 1},
        "price": {"currencyCode": "USD", "micros": 990000, "localizedText": "$0.99"},
        "properties": {"type": "special_offer", "visual": "special_offer_knight", "price": "cheap", "discountRatio": " 2.5e-1 ", "iap": "FALSE",
            "free": "True", "bonus": "1", "secondInterval": "3,600", "dailyShowLimit": "2", "matchCountInterval": "2.5",
            "badge_type": "red_rounded", "badge_text": "Hot"}}])");
    // The untyped product is dropped, as it has no type.
    ASSERT_EQ(Service()->GetProducts().size(), 1u);
    const Product deal = Service()->GetProductById("deal").value();

    EXPECT_EQ(deal.productType, ProductType::SpecialOffer);
    // Numbers are read leniently: "cheap" gives 0, spaces and an exponent are fine in 2.5e-1, and
    // 3,600 is 3600 with the comma as a separator.
    EXPECT_EQ(std::tuple(deal.price, deal.discountRatio, deal.secondInterval), std::tuple(0.0f, 0.25f, 3600.0f));
    // A whole number must be written as one: 2.5 gives 0, not 2.
    EXPECT_EQ(std::tuple(deal.dailyShowLimit, deal.matchCountInterval), std::tuple(2, 0));
    // The words for yes and no depend on case: FALSE does not switch IAP off and True does not
    // switch free on, while 1 sets bonus.
    EXPECT_EQ(std::tuple(deal.IAP, deal.free, deal.bonus), std::tuple(true, false, true));
    EXPECT_EQ(deal.BadgeData.Type, BadgeType::Rounded);
    using enum RewardType;
    // The type of a reward follows from its item id, and the list keeps the order of the items.
    const std::vector<Shop::Reward> expected{{Currency, "gold", 100},  {Currency, "gem", 5},  {Gear, "lucky_tee", 3},
                                             {Chest, "chest_wood", 1}, {Costume, "ninja", 1}, {Trail, "dust", 1},
                                             {SmashFX, "pow", 1}};
    EXPECT_EQ(deal.rewards, expected);
    EXPECT_EQ(ShopUIExtensions::ParseRewards(deal).size(), 7u);
}

TEST_F(CatalogueTest, ListsProductsFromTheCheapest) {
    OpenStore(R"([
        {"virtualProductName": "dear", "items": {"gem": 5},
         "properties": {"type": "gem", "iap": "0", "price": "1,000", "icon": "shop/gems_handful"}},
        {"virtualProductName": "other", "items": {"gold": 5}, "properties": {"type": "chest", "iap": "0", "price": "5"}},
        {"virtualProductName": "money", "items": {"gem": 5}, "properties": {"type": "gem", "icon": "shop/gems_handful"},
         "price": {"currencyCode": "EUR", "micros": 990000, "localizedText": "0,99 €"}, "referencePrice": {"micros": 990000}},
        {"virtualProductName": "cheap", "items": {"gem": 5},
         "properties": {"type": "gem", "iap": "false", "price": "500", "icon": "shop/gems_handful"}}])");
    const auto named = [](const char* id) { return Field(&Product::productID, id); };
    // The chest product stays out. The money pack lies between 500 and 1,000, so its price is
    // compared neither as 0.99, which would come first, nor as 990000, which would come last.
    EXPECT_THAT(Service()->GetProductsByType(ProductType::GemPack),
                ElementsAre(named("cheap"), named("money"), named("dear")));
}

TEST_F(CatalogueTest, ACatalogueFetchedAgainReplacesTheOldOne) {
    const Ref<FakeStore> store = OpenStore(R"([
        {"virtualProductName": "kept", "items": {"gem": 5}, "properties": {"type": "chest", "iap": "0", "price": "5"}},
        {"virtualProductName": "dropped", "items": {"gem": 5}, "properties": {"type": "chest", "iap": "0", "price": "5"}}])");
    store->products.pop_back();
    // Raising the event rebuilds the list at once, without a Step, from the one product still in
    // the store.
    store->OnCatalogRefresh.Raise();
    EXPECT_THAT(Service()->GetProducts(), ElementsAre(Field(&Product::productID, "kept")));
    EXPECT_FALSE(Service()->GetProductById("dropped"));
}

TEST_F(CatalogueTest, CountsEachFreePackOnce) {
    std::vector<int> counts;
    Service()->FreeItemCountChanged.Subscribe(Service(), [&](int count) { counts.push_back(count); });
    const IShopPack coins = Service()->GetShopPacks(ProductType::CoinPack).at(0);
    Service()->AddFreeItemCount(coins);
    // A copy counts as the same pack, so the total stays 1, but the event is still raised.
    Service()->AddFreeItemCount(IShopPack{coins});
    Service()->AddFreeItemCount(Service()->GetShopPacks(ProductType::TicketPack).at(0));
    Service()->RemoveFreeItemCount(coins);
    EXPECT_THAT(counts, ElementsAre(1, 1, 2, 1));
    // Gem packs come from the store's products and are no key here, so asking throws instead of
    // giving an empty list.
    EXPECT_THROW(Service()->GetShopPacks(ProductType::GemPack), std::out_of_range);
}

// The backend's coin lists never name the currency: a coin pack is a gold pack, and writes back as it was read.
TEST_F(CatalogueTest, ACoinPackIsACurrencyPackOfGoldThatTheDataLeavesUnsaid) {
    const IShopPack coins = Service()->GetShopPacks(ProductType::CoinPack).at(0);
    const CoinPack& pack = std::get<CoinPack>(coins);
    EXPECT_EQ(pack.currencyUid, "gold");
    EXPECT_TRUE(Scope().Instantiate<ShopUtility>()->IsAvailable(coins));
    EXPECT_FALSE(ToJson(pack).contains("currencyUid"));
    EXPECT_EQ(FromJson<CoinPack>(ToJson(pack)), pack);
    // Data that names another currency for a coin pack is refused rather than read as a pack of
    // tickets.
    EXPECT_THROW(FromAuthoredJson<CoinPack>(Json{{"currencyUid", "ticket"}}), DataError);
}

TEST_F(CatalogueTest, ShowsTheDailyOffersOfTheHighestPriority) {
    SetOffers("first", 2, "{}");
    EXPECT_TRUE(Service()->GetDailyOffers().value().empty());
    // At equal priority the later event replaces the earlier one; the lesser one after it changes
    // nothing.
    SetOffers("day", 2, R"({"offers": [{"rewardType": "GOLD", "amount": 50, "priceCurrency": "Ticket", "price": 2},
                                       {"rewardType": "trail", "priceCurrency": "xp"}]})");
    SetOffers("lesser", 1, "{}");
    EXPECT_THROW(SetOffers("broken", 3, R"({"offers": 7})"), DataError);

    // The offer id joins the event's id and the offer's place in the list, day and 0. GOLD and
    // Ticket are found whatever their case.
    const DailyOffer gold{.OfferId = "day_0",
                          .RewardType = RewardType::Currency,
                          .Id = "gold",
                          .Amount = 50,
                          .PriceCurrency = &Assets::Get<CurrencyData>("ticket"),
                          .Price = 2};
    EXPECT_EQ(Service()->GetOfferId(), "day");
    EXPECT_THAT(Service()->GetDailyOffers().value(), ElementsAre(gold)) << "a trail is not offered this way";
}

TEST_F(CatalogueTest, HidesWhatThePlayerHasNoUseFor) {
    const auto utility = Scope().Instantiate<ShopUtility>();
    // A new player has the rookie, and gems alone do not make a wheel worth showing; a trail still
    // to be won does.
    LuckySpinPack wheel{
        .rewardData = {{.rewardType = LuckySpinRewardType::Gem, .rewardItems = {{.id = "gem"}}},
                       {.rewardType = LuckySpinRewardType::CostumeFragment, .rewardItems = {{.id = "rookie"}}}}};
    EXPECT_FALSE(utility->IsAvailable(wheel));
    wheel.rewardData.push_back({.rewardType = LuckySpinRewardType::Trail, .rewardItems = {{.id = "flames"}}});
    EXPECT_TRUE(utility->IsAvailable(wheel));

    EXPECT_FALSE(utility->IsAvailableShopBundle({.rewards = {{RewardType::CostumeFragment, "rookie"}}}));
    EXPECT_TRUE(
        utility->IsAvailableShopBundle({.rewards = {{RewardType::Costume, "ninja"}, {RewardType::Trail, "dust"}}}));

    const IShopPack tickets = Service()->GetShopPacks(ProductType::TicketPack).at(0);
    const IShopPack coins = Service()->GetShopPacks(ProductType::CoinPack).at(0);
    EXPECT_FALSE(utility->IsAvailable(tickets));
    EXPECT_FALSE(utility->IsAvailable(ShopCardKind::Ticket, coins)) << "a ticket card waits for challenges";
    EXPECT_TRUE(utility->IsAvailable(ShopCardKind::Gold, coins));
    // Reaching tour 4 opens the tickets, both as a pack and as a card; the coin pack on its gold
    // card was available before.
    ReachTour(4);
    EXPECT_TRUE(utility->IsAvailable(tickets));
    EXPECT_TRUE(utility->IsAvailable(ShopCardKind::Ticket, coins));
}

} // namespace
} // namespace Shop
