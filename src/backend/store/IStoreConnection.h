#pragma once

#include "engine/Prelude.h"

namespace Halyx::Billing {

enum class ProductType { Consumable, Nonconsumable, Subscription };
DESCRIBE_ENUM(ProductType, Consumable, Nonconsumable, Subscription)

struct Price {
    std::string currencyCode;
    /// Millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string localizedText;

    float GetAmount() const { return static_cast<float>(static_cast<double>(micros) / 1e6); }

    DESCRIBE(Price, (), currencyCode, micros, localizedText)
};

/// Something that the store sells.
struct Product {
    /// The id that the game knows it by.
    std::string virtualProductName;
    ProductType type = ProductType::Consumable;
    std::optional<Price> price;
    /// In US dollars.
    std::optional<Price> referencePrice;
    /// In the order that the catalogue lists them.
    Engine::OrderedMap<std::string, std::uint32_t> items;
    std::map<std::string, std::string> properties;

    DESCRIBE(Product, (), virtualProductName, type, price, referencePrice, items, properties)
};

/// Products that are offered for a time.
struct Campaign {
    std::string name;
    /// Milliseconds since the epoch.
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::vector<Product> products;

    bool IsActive() const {
        const std::int64_t now = Clock::GetUtcNow().time_since_epoch().count();
        return startTime <= now && now < endTime;
    }

    DESCRIBE(Campaign, (), name, startTime, endTime, products)
};

struct Catalog {
    std::vector<Product> products;
    std::vector<Campaign> campaigns;

    DESCRIBE(Catalog, (), products, campaigns)
};

/// The platform's store, as far as the game uses it.
class IStoreConnection {
public:
    virtual ~IStoreConnection() = default;

    virtual Task<Catalog> FetchCatalog() = 0;
};

} // namespace Halyx::Billing
