#pragma once

#include "app/events/IEventBus.h"
#include "combat/gear/GearSave.h"
#include "core/currency/CurrencySave.h"

namespace App {
struct CurrencyDatabase;
class IRoadUnlocks;
class TourConfigs;
} // namespace App

namespace Combat {

class EconomyData;

/// Answers every question about the player's gear, and upgrades it.
class GearUtility : public Object, public IInjectionReady {
public:
    static constexpr std::array GearTypes{GearType::Boot, GearType::Chest, GearType::Glove, GearType::Weapon};

    bool IsReady() const { return _isReady; }

    // Null when there is none.
    const GearData* GetEquippedGear(GearType gearType) const;
    const GearData* GetEquippedWeapon() const { return GetEquippedGear(GearType::Weapon); }
    const AbilityData* GetEquippedAbility() const;
    const Game::ServeData* GetEquippedServe() const;
    /// Each once, even if two items bring it.
    std::vector<const PassiveData*> GetEquippedPassives() const;

    int GetStatInSlot(GearType type, const StatData* stat) const;
    /// What the player brings into a match: the base value and all four slots.
    float GetTotalStat(const StatData* stat) const;

    bool CanUpgrade(const GearData& gear) const { return FindAffordableUpgrade(gear).has_value(); }
    /// Changes nothing unless `CanUpgrade`.
    bool TryUpgrade(const GearData& gear);

    int GetUpgradeableGearCount() const;
    int GetNewGearCount() const;
    /// Whether a slot is empty although the player owns something for it.
    bool HasEquippableGear() const;

    /// For a computer opponent, which gets an ability only if the player has one.
    const GearData* GetRandomWeapon() const;

    void OnReady() override { _isReady = true; }

private:
    std::vector<const GearData*> ListEquipped() const;
    std::optional<GearTierUpgradeCostData> FindAffordableUpgrade(const GearData& gear) const;
    const GearData* DrawWeapon() const;

    Inject<GearSave> _gearSave{this};
    Inject<const GearDatabase> _gearDatabase{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<EconomyData> _economyData{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<IEventBus> _eventBus{this};
    Inject<App::TourConfigs> _tourConfigs{this};
    bool _isReady = false;
};

} // namespace Combat
