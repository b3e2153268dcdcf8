#pragma once

#include "combat/gear/GearData.h"
#include "core/save/Savable.h"

namespace App {
class AnalyticService;
}

namespace Combat {

struct GearEntrySave {
    /// Until its info screen has been opened.
    bool IsNew = false;
    int Level = 0;
    /// Beyond the one that made it owned.
    int Copies = 0;

    bool IsOwned() const { return Level > 0; }
    bool operator==(const GearEntrySave&) const = default;

    DESCRIBE(GearEntrySave, (), IsNew, Level, Copies)
};

struct GearSaveObject {
    OrderedMap<GearType, std::string> EquippedGear;
    OrderedMap<std::string, GearEntrySave> GearEntries;

    DESCRIBE(GearSaveObject, (), EquippedGear, GearEntries)
};

/// What the player wears and owns. Ids that the database no longer knows stay in it, and are ignored.
class GearSave : public Savable<GearSaveObject> {
public:
    static constexpr const char* SaveId = "gear";

    /// Raised before `OnChanged`.
    Event<> OnGearEquipped;

    /// In the order the slots were first filled.
    const OrderedMap<GearType, std::string>& GetEquippedGear() const { return _save.EquippedGear; }
    const OrderedMap<std::string, GearEntrySave>& GetGearEntries() const { return _save.GearEntries; }
    /// Level 0 for an item that was never received.
    GearEntrySave GetGearEntrySave(const std::string& gearId) const { return _save.GearEntries.GetOr(gearId, {}); }
    bool IsGearEquipped(const std::string& gearId) const;

    /// The caller checks that the item is owned.
    void EquipGear(const GearData& gear);
    void UnequipGear(GearType gearType);

    /// The first copy makes the item owned, at level 1.
    void AddGearCopies(const std::string& gearId, int copiesToAdd);
    bool SpendGearCopies(const std::string& gearId, int copiesToSpend);
    void IncreaseGearLevel(const std::string& gearId, int levelsToAdd);
    void MarkGearAsSeen(const std::string& gearId);

    void GrantNewSaveGears(const GearDatabase& database);

private:
    GearEntrySave& GetOrCreateEntry(const std::string& gearId);

    Inject<const GearDatabase> _gearDatabase{this};
    Inject<App::AnalyticService> _analyticService{this};
};

} // namespace Combat
