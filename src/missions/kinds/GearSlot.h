#pragma once

#include "combat/gear/GearData.h"
#include "missions/MissionCapabilities.h"

namespace Combat {
class GearSave;
class GearUtility;
} // namespace Combat

namespace Missions {

/// The gear that a mission is about, and the slot where it must be worn for progress to count.
struct GearSlot {
    std::string gearID;
    Combat::GearType gearType = Combat::GearType::Weapon;

    bool IsOwned(const Combat::GearSave& save) const;
    /// The slot holds the gear, whatever the case of its id.
    bool IsWornIn(const Combat::GearUtility& gearUtility) const;
    /// Owned, and the slot is empty or holds another.
    bool NeedsEquipping(const Combat::GearSave& save) const;
    void Equip(Combat::GearSave& save, const Combat::GearDatabase& database) const;

    DESCRIBE(GearSlot, (), gearID, gearType)
};

} // namespace Missions
