/*
 * Stands in for the store's product provider, with a public list that the test fills directly. The
 * list decides readiness and supplies the products and their price texts, while the remaining
 * queries give fixed empty answers.
 */
#pragma once

#include "backend/store/IIAPProvider.h"

namespace Testing {

/// A store that lists what the test puts in it, with their prices, and is ready once it lists anything.
class FakeStore : public Object, public VornGames::Framework::VornHalyx::IIAPProvider {
public:
    std::vector<VornGames::Framework::VornHalyx::HalyxIAPProduct> products;

    bool IsReady() const override { return !products.empty(); }
    // Hands out the list itself, not a copy: adding a product can invalidate references and
    // iterators that a caller still holds.
    const std::vector<VornGames::Framework::VornHalyx::HalyxIAPProduct>& GetAllProducts() const override {
        return products;
    }
    // An unlisted product gives an empty text instead of an error.
    std::string GetLocalizedProductPriceString(std::string_view productId) const override {
        const auto product = std::ranges::find(products, productId, &HalyxIAPProductName);
        return product == products.end() ? "" : product->GetPriceString();
    }

private:
    static const std::string& HalyxIAPProductName(const VornGames::Framework::VornHalyx::HalyxIAPProduct& product) {
        return product.GetName();
    }

    Task<> RefreshCatalog() override { co_return; }
    std::optional<VornGames::Framework::VornHalyx::HalyxIAPProduct> GetProduct(std::string_view) const override {
        return {};
    }
    std::vector<VornGames::Framework::VornHalyx::HalyxIAPProduct>
    GetProductsByProperty(const std::string&, std::string_view) const override {
        return {};
    }
    // Stays 0 even for a listed product; just the price text reflects the list.
    float GetLocalizedProductPrice(std::string_view) const override { return 0; }
    std::string GetLocalizedCurrencyCode(std::string_view) const override { return {}; }
};

} // namespace Testing
