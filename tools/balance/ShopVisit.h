#pragma once

#include "app/Prelude.h"
#include "app/configs/ShopPacks.h"

// clang-format off
namespace App { class IRoadUnlocks; class ShopConfigs; struct CurrencyDatabase; struct FeatureDatabase; }
namespace Combat { struct GearDatabase; class GearSave; }
namespace Core { class CurrencySave; struct CurrencyData; }
namespace CustomizationSystem { class CustomizationService; struct CustomizationDatabase; }
namespace LuckySpinSystem { class LuckySpinClaim; }
namespace Shop { class ChestPackOpening; class CurrencyPackSales; class DailyOfferClaims; class FreeGearChest; struct DailyOffer; class PackPayment; class ShopService; }
namespace VornGames::Savable { class ISavableDataFactory; }
// clang-format on

namespace Balance {

/// What a daily player takes from the shop at a sitting: everything that is free, one ad for each thing that an ad
/// pays for (the day's gear chests among them), the free spin of the day, the offers that are worth their price, and
/// chests for the gems that they do not need for those. Goes through the shop's own rules, as its cards and popups do.
class ShopVisit : public Object {
public:
    /// Gems kept back for an offer worth having; what is above it buys chests.
    static constexpr int GemReserve = 150;
    /// Tickets in hand below which an ad for more is worth watching: a day's challenges take a few.
    static constexpr int TicketsWanted = 6;

    ShopVisit();
    ~ShopVisit() override;
    void Visit(Random& luck);

private:
    void ClaimCurrencyPack(const App::CurrencyPack& pack, const std::string& placementPrefix);
    void ClaimChestPackForAd();
    void ClaimGearChestForAd();
    void ClaimOffers();
    bool IsWorthItsPrice(const Shop::DailyOffer& offer) const;
    /// A cosmetic that the player has, or copies of gear that they do not wear.
    bool IsOfNoUse(const Shop::DailyOffer& offer) const;
    void SpinForFree(Random& luck);
    void BuyChests();

    Inject<App::ShopConfigs> _shopConfigs{this};
    Inject<Shop::ShopService> _shop{this};
    Inject<Shop::CurrencyPackSales> _currencyPacks{this};
    Inject<Shop::ChestPackOpening> _chestPacks{this};
    Inject<Shop::DailyOfferClaims> _offers{this};
    Inject<Shop::FreeGearChest> _gearChest{this};
    Inject<Shop::PackPayment> _payment{this};
    Owned<LuckySpinSystem::LuckySpinClaim> _spinClaim;
    Inject<Core::CurrencySave> _currencies{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<Combat::GearSave> _gearSave{this};
    Inject<CustomizationSystem::CustomizationService> _cosmetics{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _cosmeticDatabase{this};
    Inject<VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
    Inject<App::IRoadUnlocks> _unlocks{this};
    Inject<const App::FeatureDatabase> _features{this};
};

} // namespace Balance
