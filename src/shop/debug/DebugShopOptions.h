#pragma once

#include "shop/catalogue/ShopService.h"

namespace Shop {

/// The debug console's page "Shop".
class DebugShopOptions : public Object, public IInjectionReady {
public:
    void OnReady() override;

private:
    /// "none" before any event has been set, else the event's id and its offers' ids and titles.
    std::string DescribeDailyOffers() const;
    /// Grants a product of the catalogue as a purchase would, and reveals it over whatever screen is open.
    Task<> GrantProduct(std::string productId);

    Inject<ShopService> _shopService{this};
};

} // namespace Shop
