#pragma once

#include "backend/store/IStoreConnection.h"

namespace VornGames::Framework::VornHalyx {

/// A product of the store as the game asks about it. A value: a copy stays good when the catalogue is refreshed.
class HalyxIAPProduct {
public:
    /// The window of the campaign that offers it; both at the epoch when there is none.
    UtcTime StartTime;
    UtcTime EndTime;

    explicit HalyxIAPProduct(Halyx::Billing::Product product) : _product(std::move(product)) {}

    const Halyx::Billing::Product& GetProduct() const { return _product; }
    const std::string& GetId() const { return _product.virtualProductName; }
    const std::string& GetName() const { return _product.virtualProductName; }
    float GetPrice() const { return _product.price ? _product.price->GetAmount() : 0; }
    std::string GetPriceString() const { return _product.price ? _product.price->localizedText : ""; }
    std::string GetCurrencyCode() const { return _product.price ? _product.price->currencyCode : ""; }
    float GetReferencePrice() const { return _product.referencePrice ? _product.referencePrice->GetAmount() : 0; }
    const OrderedMap<std::string, std::uint32_t>& GetItems() const { return _product.items; }
    const std::map<std::string, std::string>& GetProperties() const { return _product.properties; }

    bool IsRemovesAds() const {
        return _product.properties.contains("RemovesAds") || _product.items.GetOr("RemovesAds", 0) != 0;
    }

private:
    Halyx::Billing::Product _product;
};

} // namespace VornGames::Framework::VornHalyx
