#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "combat/gear/GearSave.h"

namespace App {
struct FeatureDatabase;
}
namespace Progression {
class RewardPathUnlockInfo;
}

namespace Combat {

/// The tutorial that follows the first chest: the player equips the item that the chest gave. The landing screen
/// starts it by opening the gear tab and handing that item to `GearMenuScreen::ShowEquipGearTutorial`; the gear menu
/// points at the item's card and the info screen at its equip button, whose tap ends it.
///
/// It ends, never to start again, as soon as it cannot be finished: when the item is not owned or already worn, or
/// the gear tab is still locked.
class EquipGearTutorial : public Object {
public:
    static constexpr const char* SaveKey = "equip_gear_tutorial";
    static constexpr const char* TutorialId = "4_tutorial_equip_gear";

    bool IsDone() const;
    /// Whether the player can be led to equip this item now.
    bool CanLeadTo(const GearData* gear) const;
    void End();

private:
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<GearSave> _gearSave{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<Content::AnalyticService> _analyticService{this};
};

} // namespace Combat
