/*
 * Reports missions whose prototype names a gear or chest that the databases do not hold. Each
 * definition of the table goes through `CheckMission`, which finds the item by the prototype's
 * type and hands gears on to `CheckGear`. Problems gather in the caller's list.
 */
#include "missions/MissionChecks.h"

#include "engine/assets/TableCheck.h"
#include "missions/MissionData.h"
#include "missions/kinds/GearMissions.h"
#include "missions/kinds/ItemMissions.h"
#include "rewards/chests/ChestData.h"

namespace Missions {
namespace {

// An empty id is blank too, since `all_of` holds for no characters. `isspace` is undefined for
// negative values, hence `unsigned char`.
bool IsBlank(const std::string& id) {
    return std::ranges::all_of(id, [](unsigned char each) { return std::isspace(each) != 0; });
}

void CheckGear(const TableCheck& check, const MissionData& mission, const std::string& gearId,
               std::optional<Combat::GearType> slot) {
    const Combat::GearData* gear = Assets::Get<Combat::GearDatabase>().FindGear(gearId);
    if (!check.Require(gear, "'{}' is about the gear '{}', which does not exist", mission.Id(), gearId))
        return;
    // Without a slot any gear type passes. The message's arguments are evaluated even then, so
    // `value_or` is needed where `value` would throw.
    check.Require(!slot || gear->Type == *slot, "'{}' asks for '{}' in the {} slot, where it does not fit",
                  mission.Id(), gearId, EnumName(slot.value_or(gear->Type)));
}

void CheckMission(const TableCheck& check, const MissionData& mission) {
    const MissionBase* prototype = mission.GetMissionBase();
    // `GearSlot` is a second base beside `MissionBase`, which the cast crosses to. Such a mission
    // cannot leave its gear open, so a blank id is looked up too, unlike below.
    if (const auto* slot = dynamic_cast<const GearSlot*>(prototype))
        CheckGear(check, mission, slot->gearID, slot->gearType);
    if (const auto* cards = dynamic_cast<const CollectCardMission*>(prototype); cards && !IsBlank(cards->gearID))
        CheckGear(check, mission, cards->gearID, std::nullopt);
    if (const auto* upgrade = dynamic_cast<const UpgradeGearMission*>(prototype); upgrade && !IsBlank(upgrade->gearID))
        CheckGear(check, mission, upgrade->gearID, std::nullopt);
    if (const auto* chest = dynamic_cast<const OpenChestMission*>(prototype); chest && !IsBlank(chest->chestID))
        check.Require(Assets::Get<Rewards::ChestDatabase>().TryGetChestData(chest->chestID),
                      "'{}' is about the chest '{}', which does not exist", mission.Id(), chest->chestID);
}

} // namespace

void CheckMissionTables(std::vector<std::string>& problems) {
    const TableCheck check{problems, "data/missions/missions.json"};
    for (const MissionData* mission : Assets::GetAll<MissionData>())
        CheckMission(check, *mission);
}

} // namespace Missions
