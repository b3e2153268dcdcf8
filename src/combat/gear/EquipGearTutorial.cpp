/*
 * Keeps the equip lesson to a single run through one saved flag, which both endings set and IsDone
 * reads.
 */
#include "combat/gear/EquipGearTutorial.h"

#include "app/analytics/AnalyticService.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"

namespace Combat {

bool EquipGearTutorial::IsDone() const {
    // A save without the key reads as not done.
    return _savableDataFactory->Create(SaveKey, false).Get();
}

bool EquipGearTutorial::CanLeadTo(const GearData* gear) const {
    return gear && _gearSave->GetGearEntrySave(gear->Id).IsOwned() && !_gearSave->IsGearEquipped(gear->Id) &&
           _roadUnlocks->IsFeatureUnlocked(_featureDatabase->Gear);
}

void EquipGearTutorial::Finish() {
    // Keeps the end from being reported twice, or after the lesson was abandoned.
    if (IsDone())
        return;
    _analyticService->TrackTutorialEnd(TutorialId);
    Abandon();
}

void EquipGearTutorial::Abandon() {
    _savableDataFactory->Create(SaveKey, false).Set(true);
}

} // namespace Combat
