/*
 * Holds the product list in memory and two flags that order the work on it: one opens refreshing
 * after the first build, the other keeps two refreshes from overlapping.
 */
#pragma once

#include "backend/store/IIAPProvider.h"
#include "framework/container/DiContainer.h"
#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework::VornHalyx {

/// Keeps the store's catalogue. It needs no session; on a platform without a store the catalogue is empty.
class HalyxBillingService : public Object, public IIAPProvider, public IIApServiceInitializer {
public:
    explicit HalyxBillingService(IfBound<Halyx::Billing::IStoreConnection> store) : _store(std::move(store)) {}

    Task<> InitAsync() override;
    bool IsReady() const override { return _isReady; }
    Task<> RefreshCatalog() override;

    // Refers to the live list, whose elements are replaced by a refresh: copy what has to outlast
    // one.
    const std::vector<HalyxIAPProduct>& GetAllProducts() const override { return _products; }
    std::optional<HalyxIAPProduct> GetProduct(std::string_view productId) const override;
    std::vector<HalyxIAPProduct> GetProductsByProperty(const std::string& property,
                                                       std::string_view value) const override;
    std::string GetLocalizedProductPriceString(std::string_view productId) const override;
    float GetLocalizedProductPrice(std::string_view productId) const override;
    std::string GetLocalizedCurrencyCode(std::string_view productId) const override;

private:
    Task<> BuildProductList();

    // May be null; BuildProductList then leaves the list as it is.
    Ref<Halyx::Billing::IStoreConnection> _store;
    std::vector<HalyxIAPProduct> _products;
    // Set once by InitAsync and not cleared by a later refresh that fails.
    bool _isReady = false;
    bool _isRefreshing = false;
};

} // namespace VornGames::Framework::VornHalyx
