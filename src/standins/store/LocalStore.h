#pragma once

#include "backend/store/IStoreConnection.h"

namespace Standins {

/// The catalogue that stands in for the store's: data/store_catalog.json.
struct StoreCatalog : Asset, Halyx::Billing::Catalog {
    void Read(const Reader& reader) { ReadInto(reader, static_cast<Halyx::Billing::Catalog&>(*this)); }
};

/// A store that lists products and prices, and sells nothing.
class LocalStore : public Object, public Halyx::Billing::IStoreConnection {
public:
    Task<Halyx::Billing::Catalog> FetchCatalog() override { co_return Assets::Get<StoreCatalog>(); }
};

} // namespace Standins
