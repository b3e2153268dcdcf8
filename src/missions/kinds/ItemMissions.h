#pragma once

#include "app/events/MissionEvents.h"
#include "missions/MissionCapabilities.h"
#include "missions/kinds/MessageMission.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace Rewards { struct ChestDatabase; }
// clang-format on

namespace Missions {

/// An item mission whose item need not be worn: its row names the item and never offers to equip it. Without an id
/// it counts every item of its kind.
class OpenItemMission : public IEquipRequired {
public:
    bool IsEquipRequired() const override { return false; }
    void OnEquip() override {}

protected:
    /// The id is blank, or names the item, whatever its case.
    static bool Matches(const std::string& ownId, std::string_view itemId);
    static bool IsBlank(const std::string& id);
};

/// Counts the copies of gear cards granted.
class CollectCardMission final : public MessageMission<App::MissionEvents::CollectCardMissionEvent>,
                                 public OpenItemMission {
public:
    std::string gearID;

    Owned<MissionBase> CreateNew() const override {
        return CopyPrototype<CollectCardMission, &CollectCardMission::gearID>(*this);
    }
    std::string EquipName() const override;

    DESCRIBE(CollectCardMission, (), gearID)

private:
    std::optional<float> Count(const App::MissionEvents::CollectCardMissionEvent& message) const override;

    Inject<const Combat::GearDatabase> _gearDatabase{this};
};

/// Counts the chests opened.
class OpenChestMission final : public MessageMission<App::MissionEvents::ChestOpenedMissionEvent>,
                               public OpenItemMission {
public:
    std::string chestID;

    Owned<MissionBase> CreateNew() const override {
        return CopyPrototype<OpenChestMission, &OpenChestMission::chestID>(*this);
    }
    std::string EquipName() const override;

    DESCRIBE(OpenChestMission, (), chestID)

private:
    std::optional<float> Count(const App::MissionEvents::ChestOpenedMissionEvent& message) const override;

    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
};

/// Counts the upgrades of gear.
class UpgradeGearMission final : public MessageMission<App::MissionEvents::GearUpgradeMissionEvent>,
                                 public OpenItemMission {
public:
    std::string gearID;

    Owned<MissionBase> CreateNew() const override {
        return CopyPrototype<UpgradeGearMission, &UpgradeGearMission::gearID>(*this);
    }
    std::string EquipName() const override;

    DESCRIBE(UpgradeGearMission, (), gearID)

private:
    std::optional<float> Count(const App::MissionEvents::GearUpgradeMissionEvent& message) const override;

    Inject<const Combat::GearDatabase> _gearDatabase{this};
};

} // namespace Missions
