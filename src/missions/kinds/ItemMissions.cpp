/*
 * Decides which card, chest and upgrade events count towards a mission and by how much, and finds
 * the name its row shows. Each `Count` puts the event's id through `Matches`, and its result goes
 * to `AddProgress` in the message mission base; an absent result leaves progress alone.
 */
#include "missions/kinds/ItemMissions.h"

#include "app/meta/StringUtils.h"
#include "combat/gear/GearData.h"
#include "rewards/chests/ChestData.h"

namespace Missions {

// True for an empty id too. Taking each character as unsigned matters: `std::isspace` is undefined
// for negative values, which a plain char may hold.
bool OpenItemMission::IsBlank(const std::string& id) {
    return std::ranges::all_of(id, [](unsigned char each) { return std::isspace(each) != 0; });
}

bool OpenItemMission::Matches(const std::string& ownId, std::string_view itemId) {
    return IsBlank(ownId) || App::StringUtils::EqualsIgnoringCase(ownId, itemId);
}

std::string CollectCardMission::EquipName() const {
    return IsBlank(gearID) ? "" : _gearDatabase->GetGear(gearID).NameKey;
}

// Adds the event's whole amount, so one grant of 5 copies moves progress by 5.
std::optional<float> CollectCardMission::Count(const App::MissionEvents::CollectCardMissionEvent& message) const {
    return Matches(gearID, message.CardId) ? std::optional{static_cast<float>(message.Amount)} : std::nullopt;
}

std::string OpenChestMission::EquipName() const {
    if (IsBlank(chestID))
        return "";
    const Rewards::ChestData* chest = _chestDatabase->GetChestData(chestID);
    return chest ? chest->Label : "";
}

std::optional<float> OpenChestMission::Count(const App::MissionEvents::ChestOpenedMissionEvent& message) const {
    return Matches(chestID, message.ChestId) ? std::optional{1.0F} : std::nullopt;
}

std::string UpgradeGearMission::EquipName() const {
    return IsBlank(gearID) ? "" : _gearDatabase->GetGear(gearID).NameKey;
}

std::optional<float> UpgradeGearMission::Count(const App::MissionEvents::GearUpgradeMissionEvent& message) const {
    // The event may carry no gear; it then counts for nothing, even when the mission accepts any
    // gear.
    const bool counts = message.GearData && Matches(gearID, message.GearData->Id);
    return counts ? std::optional{1.0F} : std::nullopt;
}

} // namespace Missions
