/*
 * Answers from the saved gear and the live loadout whether a mission's gear is owned, worn or
 * still to be put on, and equips it on request.
 */
#include "missions/kinds/GearSlot.h"

#include "app/meta/StringUtils.h"
#include "combat/gear/GearSave.h"
#include "combat/gear/GearUtility.h"

namespace Missions {

bool GearSlot::IsOwned(const Combat::GearSave& save) const {
    return save.GetGearEntrySave(gearID).IsOwned();
}

bool GearSlot::IsWornIn(const Combat::GearUtility& gearUtility) const {
    const Combat::GearData* equipped = gearUtility.GetEquippedGear(gearType);
    return equipped && App::StringUtils::EqualsIgnoringCase(equipped->Id, gearID);
}

bool GearSlot::NeedsEquipping(const Combat::GearSave& save) const {
    if (!IsOwned(save))
        return false;
    // No entry for the slot and an entry with an empty id both count as an empty slot.
    const std::string* equipped = save.GetEquippedGear().Find(gearType);
    return !equipped || equipped->empty() || *equipped != gearID;
}

void GearSlot::Equip(Combat::GearSave& save, const Combat::GearDatabase& database) const {
    if (IsOwned(save))
        save.EquipGear(database.GetGear(gearID));
}

} // namespace Missions
