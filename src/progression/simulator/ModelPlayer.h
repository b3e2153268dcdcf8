#pragma once

#include "combat/gear/GearData.h"

namespace Main {
struct TourData;
}

namespace Combat {

/// The imaginary player whom opponents are sized after: holds gear and currencies in memory, upgrades whatever can be
/// afforded, and wears the best.
class ModelPlayer {
public:
    /// The last tour that a reward has unlocked; none at first.
    const Main::TourData* CurrentTour = nullptr;

    ModelPlayer(const StatDatabase& stats, std::string goldId);

    /// Unlike in the real save, the copy that makes an item owned can also be spent.
    void AddGear(const GearData* gear, int copies);
    void ChangeCurrency(const std::string& id, int amount) { _currencies[id] += static_cast<float>(amount); }
    float GetCurrency(const std::string& id) const { return _currencies.GetOr(id, 0); }

    /// Spends on the most useful gear first, and stops at the first level that it cannot pay for. False if there was
    /// nothing to upgrade.
    bool Upgrade();
    void EquipBest();

    /// With each item's level.
    OrderedMap<const GearData*, int> GetEquippedGear() const;
    /// The sum over the four slots.
    int GetEquippedStat(const StatData* stat) const;

private:
    struct Holding {
        int level = 1;
        int copies = 0;
    };

    struct GearInfo {
        const GearData* gear;
        int level;
    };

    int GetReachableLevel(const GearData& gear, Holding holding) const;
    bool TryUpgradeOnce(const GearData& gear, Holding& holding, float& gold) const;
    bool IsMoreUseful(GearInfo left, GearInfo right) const;

    std::string _goldId;
    std::map<GearType, std::vector<const StatData*>> _statPrioritiesByGearType;
    OrderedMap<std::string, float> _currencies;
    OrderedMap<const GearData*, Holding> _gear;
    std::map<GearType, const GearData*> _equippedGears;
};

} // namespace Combat
