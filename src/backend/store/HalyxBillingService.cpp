/*
 * Fetches the store's catalogue, flattens it into one list and answers product lookups from that
 * list without asking the store again. InitAsync builds the list and then reports ready;
 * RefreshCatalog rebuilds it later and raises the event. Both go through BuildProductList, the one
 * place that replaces the list.
 */
#include "backend/store/HalyxBillingService.h"

#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornHalyx {
namespace {

namespace VornLog = Common::VornLog;
using namespace Halyx::Billing;

constexpr std::string_view TAG = "HalyxBillingService";

std::vector<HalyxIAPProduct> ListProducts(const Catalog& catalog) {
    std::vector<HalyxIAPProduct> products(catalog.products.begin(), catalog.products.end());
    for (const Campaign& campaign : catalog.campaigns) {
        if (!campaign.IsActive())
            continue;
        for (const Product& product : campaign.products) {
            // The reference holds only until the next emplace_back, which may move the elements.
            HalyxIAPProduct& offered = products.emplace_back(product);
            offered.StartTime = UtcTime(std::chrono::milliseconds(campaign.startTime));
            offered.EndTime = UtcTime(std::chrono::milliseconds(campaign.endTime));
        }
    }
    return products;
}

} // namespace

Task<> HalyxBillingService::InitAsync() {
    // If the fetch throws, the flag below is not set and RefreshCatalog keeps returning early.
    co_await BuildProductList();
    _isReady = true;
}

Task<> HalyxBillingService::RefreshCatalog() {
    if (!_isReady)
        co_return;
    // Sets the flag and tests its old value at once, so a call made while another waits for the
    // store leaves here.
    if (std::exchange(_isRefreshing, true)) {
        VornLog::Log(TAG, "Another billing operation is in progress! Won't refresh catalog now.");
        co_return;
    }
    try {
        co_await BuildProductList();
        VornLog::Log(TAG, "Catalog Refreshed!");
        OnCatalogRefresh.Raise();
    } catch (const std::exception& error) {
        VornLog::Log(TAG, "Catalog Refresh Exception : {}", error.what());
    }
    _isRefreshing = false;
}

Task<> HalyxBillingService::BuildProductList() {
    // The list is assigned only once the fetch has returned, so one that throws leaves the old
    // list whole.
    if (_store)
        _products = ListProducts(co_await _store->FetchCatalog());
}

std::optional<HalyxIAPProduct> HalyxBillingService::GetProduct(std::string_view productId) const {
    // The first match wins: a product listed by both the catalogue and a campaign comes back as
    // the catalogue's entry, without the campaign's window.
    const auto found = std::ranges::find(_products, productId, &HalyxIAPProduct::GetName);
    return found == _products.end() ? std::nullopt : std::optional(*found);
}

std::vector<HalyxIAPProduct> HalyxBillingService::GetProductsByProperty(const std::string& property,
                                                                        std::string_view value) const {
    std::vector<HalyxIAPProduct> matching;
    std::ranges::copy_if(_products, std::back_inserter(matching), [&](const HalyxIAPProduct& product) {
        // The test for the key comes first because `at` throws when it is missing.
        return product.GetProperties().contains(property) && product.GetProperties().at(property) == value;
    });
    return matching;
}

std::string HalyxBillingService::GetLocalizedProductPriceString(std::string_view productId) const {
    const auto product = GetProduct(productId);
    return product ? product->GetPriceString() : "";
}

float HalyxBillingService::GetLocalizedProductPrice(std::string_view productId) const {
    const auto product = GetProduct(productId);
    // An unknown product and one without a price both give 0; 4990000 micros give 4.99.
    return product ? product->GetPrice() : 0;
}

std::string HalyxBillingService::GetLocalizedCurrencyCode(std::string_view productId) const {
    const auto product = GetProduct(productId);
    return product ? product->GetCurrencyCode() : "";
}

} // namespace VornGames::Framework::VornHalyx
