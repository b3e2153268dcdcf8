/*
 * Feeds the billing service a catalogue from a scripted store and checks which products it lists
 * and what it says about their prices. One refresh is made to fail on purpose, so the later checks
 * also show that the earlier catalogue is kept.
 */
#include "backend/store/HalyxBillingService.h"
#include "support/EngineTest.h"

namespace {

using namespace Halyx::Billing;
using namespace VornGames::Framework;
using namespace VornHalyx;

struct ScriptedStore : Object, IStoreConnection {
    std::optional<Catalog> catalog;

    // With no catalogue set, value() throws, which is how the store plays a failure.
    Task<Catalog> FetchCatalog() override { co_return catalog.value(); }
};

using StoreTest = Testing::EngineTest;

TEST_F(StoreTest, ListsRunningCampaignsAfterTheCatalogueAndSurvivesAFailedRefresh) {
    const std::int64_t now = Clock::GetUtcNow().time_since_epoch().count();
    const Product gems{"gems", ProductType::Consumable, Price{"EUR", 1'990'000, "1,99 €"},
                       {},     {{"RemovesAds", 0}},     {{"tab", "shop"}}};
    const auto store = Make<ScriptedStore>();
    // The first campaign ends exactly now and is left out; the second starts exactly now and
    // counts as running.
    store->catalog = Catalog{{gems, {"unpriced"}}, {{"over", now - 5, now, {gems}}, {"on", now, now + 5, {gems}}}};
    const auto billing = Make<HalyxBillingService>(IfBound<IStoreConnection>{store.GetRef()});
    EXPECT_FALSE(billing->GetProduct("gems"));

    Await(billing->InitAsync());
    store->catalog.reset();
    Await(billing->RefreshCatalog());
    ASSERT_EQ(billing->GetAllProducts().size(), 3u);
    // The third entry is the campaign's copy of gems. Looking gems up by id finds the catalogue's
    // own, which has no start time.
    EXPECT_EQ(billing->GetAllProducts()[2].StartTime, Clock::GetUtcNow());
    EXPECT_EQ(billing->GetProduct("gems")->StartTime, UtcTime{});
    // The property is present, but its 0 means no.
    EXPECT_FALSE(billing->GetProduct("gems")->IsRemovesAds());
    EXPECT_EQ(billing->GetProductsByProperty("tab", "shop").size(), 2u);
    // Prices are held in millionths: 1'990'000 is 1.99.
    EXPECT_FLOAT_EQ(billing->GetLocalizedProductPrice("gems"), 1.99f);
    EXPECT_EQ(billing->GetLocalizedProductPriceString("unpriced"), "");
    EXPECT_EQ(billing->GetBillingProduct("gems")->properties.at("tab"), "shop");
    EXPECT_FALSE(billing->GetBillingProduct("nothing"));
    EXPECT_EQ(billing->TryGetLocalizedCurrencySymbol("gems"), "€");
    EXPECT_FALSE(billing->TryGetLocalizedCurrencySymbol("unpriced"));
}

} // namespace
