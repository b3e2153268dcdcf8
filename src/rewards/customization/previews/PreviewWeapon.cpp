/*
 * Chooses the weapon model for a preview's character and checks it before anyone makes it.
 */
#include "rewards/customization/previews/PreviewWeapon.h"

#include "combat/gear/GearUtility.h"
#include "content/models/AgentWeaponViewController.h"

namespace Main {

const Template* PickPreviewWeapon(const Combat::GearUtility& gearUtility, const Template* defaultWeaponTemplate) {
    const Combat::GearData* weapon = gearUtility.GetEquippedWeapon();
    // An equipped weapon that has no view template also falls back to the default.
    const Template* weaponTemplate = weapon && weapon->ViewTemplate ? weapon->ViewTemplate : defaultWeaponTemplate;
    // With neither template there is nothing to check, so this null comes without an error.
    if (!weaponTemplate)
        return nullptr;
    if (!weaponTemplate->FindRootComponent(typeid(Game::AgentWeaponViewController))) {
        Log::Error("The weapon {} has no weapon view to show in the menu", weapon ? weapon->Id : "by default");
        return nullptr;
    }
    return weaponTemplate;
}

} // namespace Main
