#pragma once

#include "backend/store/HalyxIAPProduct.h"

namespace VornGames::Framework::VornHalyx {

/// The store's products and their local prices. Until it is ready, and for a product that it does not know, every
/// answer is empty.
class IIAPProvider {
public:
    /// Raised each time the catalogue has been fetched again.
    Event<> OnCatalogRefresh;

    virtual ~IIAPProvider() = default;

    virtual bool IsReady() const = 0;
    /// Never fails: the old catalogue stays.
    virtual Task<> RefreshCatalog() = 0;

    /// The catalogue, then the products of the running campaigns; so one product may be listed twice.
    virtual const std::vector<HalyxIAPProduct>& GetAllProducts() const = 0;
    virtual std::optional<HalyxIAPProduct> GetProduct(std::string_view productId) const = 0;
    /// What the store itself says of that product.
    std::optional<Halyx::Billing::Product> GetBillingProduct(std::string_view productId) const;
    virtual std::vector<HalyxIAPProduct> GetProductsByProperty(const std::string& property,
                                                               std::string_view value) const = 0;

    virtual std::string GetLocalizedProductPriceString(std::string_view productId) const = 0;
    virtual float GetLocalizedProductPrice(std::string_view productId) const = 0;
    virtual std::string GetLocalizedCurrencyCode(std::string_view productId) const = 0;
    /// "$" for a product priced in dollars; nothing when it has no price or its currency no symbol that we know.
    std::optional<std::string> TryGetLocalizedCurrencySymbol(std::string_view productId) const;
};

} // namespace VornGames::Framework::VornHalyx
