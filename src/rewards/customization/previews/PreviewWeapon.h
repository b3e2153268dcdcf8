#pragma once

#include "app/Prelude.h"

namespace Combat {
class GearUtility;
}

namespace Main {

/// What a menu preview's character holds: the equipped weapon's model, or the default one when none is equipped.
/// Null, with an error naming the weapon, when its model is not a weapon view, so the hand keeps what it had.
const Template* PickPreviewWeapon(const Combat::GearUtility& gearUtility, const Template* defaultWeaponTemplate);

} // namespace Main
