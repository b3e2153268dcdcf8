#pragma once

#include "app/Prelude.h"

namespace App {

/// The shop's sections that the rest of the menu sends a player to.
enum class ShopSection { Gold, Gem, Ticket, Chest, Offer };

/// Takes the player to a section of the shop: the navigation bar switches to the store tab, which opens the shop, and
/// the shop scrolls there. The menu answers it, as it holds both; in a match nothing is bound, so its users hold it
/// while it is there: `Inject<App::IShopSections> _shopSections{this, WhileBound}`.
class IShopSections {
public:
    virtual ~IShopSections() = default;

    virtual void OpenAt(ShopSection section) = 0;
};

} // namespace App
