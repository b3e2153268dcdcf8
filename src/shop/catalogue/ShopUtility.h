#pragma once

#include "shop/catalogue/ShopService.h"

// clang-format off
namespace App { struct FeatureDatabase; }
namespace CustomizationSystem { class CustomizationService; }
namespace App { class IRoadUnlocks; }
namespace Shop { struct ShopSettingsData; }
// clang-format on

namespace Shop {

/// The kinds of card that sell soft packs, as far as what the shop shows hangs on the card: a ticket card is of no use
/// before the challenges that tickets are spent on.
enum class ShopCardKind { Other, LuckySpin, Chest, Gold, Currency, Ticket };

/// Keeps out of the shop what the player has no use for.
class ShopUtility : public Object {
public:
    /// A wheel needs a cosmetic that the player lacks, and tickets need the challenges that they are spent on.
    bool IsAvailable(const IShopPack& pack) const;
    /// The same, and a ticket card needs the challenges whatever its pack.
    bool IsAvailable(ShopCardKind card, const IShopPack& pack) const;
    /// Not once the player has a costume that is in it.
    bool IsAvailableShopBundle(const Product& product) const;
    /// The packaged card of that kind of store product; null for a kind that has none.
    const Template* GetFallbackShopUI(ProductType productType) const;

private:
    bool IsAvailableLuckySpin(const LuckySpinPack& pack) const;
    bool IsCurrencyAvailable(const CurrencyPack& pack) const;

    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const FeatureDatabase> _featureDatabase{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<const ShopSettingsData> _shopSettings{this};
};

} // namespace Shop
