#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "combat/gear/GearSave.h"

namespace App {
struct FeatureDatabase;
}
namespace App {
class IRoadUnlocks;
}

namespace Combat {

/// The tutorial that follows the first chest: the player equips the item that the chest gave. The landing screen
/// starts it by opening the gear tab and handing that item to `GearMenuScreen::ShowEquipGearTutorial`; the gear menu
/// points at the item's card and the info screen at its equip button, whose tap ends it.
///
/// It is given once: `Finish` when the player equips the item, `Abandon` when it cannot be finished (the item is not
/// owned or already worn, the gear tab is still locked) or the player leaves the menu half-way. Only a finished lesson
/// reports its end, so that every reported end follows a reported start.
class EquipGearTutorial : public Object {
public:
    static constexpr const char* SaveKey = "equip_gear_tutorial";
    static constexpr const char* TutorialId = "4_tutorial_equip_gear";

    bool IsDone() const;
    /// Whether the player can be led to equip this item now.
    bool CanLeadTo(const GearData* gear) const;
    /// The player equipped the item: reports the end and never starts it again.
    void Finish();
    /// Never starts it again, without reporting an end.
    void Abandon();

private:
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<GearSave> _gearSave{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<App::AnalyticService> _analyticService{this};
};

} // namespace Combat
