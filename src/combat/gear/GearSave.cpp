/*
 * Changes the saved gear: what each slot wears, and the level and spare copies of each item. An
 * item's entry is created on first use by GetOrCreateEntry, and the item counts as owned once its
 * level is above 0. OnChanged is raised after a change has been made, so listeners read the new
 * state.
 */
#include "combat/gear/GearSave.h"

#include "app/analytics/AnalyticService.h"

namespace Combat {

bool GearSave::IsGearEquipped(const std::string& gearId) const {
    return std::ranges::any_of(_save.EquippedGear, [&](const auto& slot) { return slot.second == gearId; });
}

void GearSave::EquipGear(const GearData& gear) {
    _save.EquippedGear.Set(gear.Type, gear.Id);
    OnGearEquipped.Raise();
    OnChanged.Raise();
}

void GearSave::UnequipGear(GearType gearType) {
    _save.EquippedGear.Remove(gearType);
    OnChanged.Raise();
}

void GearSave::AddGearCopies(const std::string& gearId, int copiesToAdd) {
    if (copiesToAdd < 0)
        Log::Error("In order to spend gear copies, use SpendGearCopies() instead");
    if (copiesToAdd <= 0)
        return;

    GearEntrySave& entry = GetOrCreateEntry(gearId);
    entry.Copies += copiesToAdd;
    // Reaching level 1 uses up one copy: 3 copies of an item not yet owned leave it at level 1
    // with 2 spare, while an owned item gains all 3.
    if (!entry.IsOwned()) {
        entry.Level = 1;
        --entry.Copies;
    }
    OnChanged.Raise();
}

bool GearSave::SpendGearCopies(const std::string& gearId, int copiesToSpend) {
    GearEntrySave& entry = GetOrCreateEntry(gearId);
    if (entry.Copies < copiesToSpend)
        return false;
    entry.Copies -= copiesToSpend;
    OnChanged.Raise();
    return true;
}

void GearSave::IncreaseGearLevel(const std::string& gearId, int levelsToAdd) {
    // Looked up before the level is touched, since an id that the database does not know throws
    // here.
    const GearData& gear = _gearDatabase->GetGear(gearId);
    const int level = GetOrCreateEntry(gearId).Level += levelsToAdd;
    // Guarded, since the level has been paid for and must be saved whatever becomes of the report.
    RunGuarded([&] { _analyticService->TrackGearUpgrade(gear.Type, gearId, level); });
    OnChanged.Raise();
}

void GearSave::MarkGearAsSeen(const std::string& gearId) {
    if (GearEntrySave* entry = _save.GearEntries.Find(gearId)) {
        entry->IsNew = false;
        OnChanged.Raise();
    }
}

void GearSave::GrantNewSaveGears(const GearDatabase& database) {
    for (const auto& [gear, copies] : database.NewSaveGears) {
        AddGearCopies(gear->Id, copies);
        // Has to follow the copies: they create the entry, marked as new, and without an entry
        // this call would do nothing.
        MarkGearAsSeen(gear->Id);
    }
}

GearEntrySave& GearSave::GetOrCreateEntry(const std::string& gearId) {
    if (!_save.GearEntries.Contains(gearId)) {
        _save.GearEntries.Set(gearId, {.IsNew = true});
        OnChanged.Raise();
    }
    return _save.GearEntries[gearId];
}

} // namespace Combat
