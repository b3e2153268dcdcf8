#pragma once

#include "app/events/MissionEvents.h"
#include "missions/kinds/DamageTarget.h"
#include "missions/kinds/GearSlot.h"
#include "missions/kinds/MessageMission.h"

namespace Missions {

/// A mission that counts only while the player wears a given gear in its slot. It is handed out only to a player who
/// owns the gear, and its row offers to put the gear on.
template <class Message>
class GearSlotMission : public MessageMission<Message>, public GearSlot, public IEquipRequired, public IAvailable {
public:
    std::string EquipName() const override { return _gearDatabase->GetGear(gearID).NameKey; }
    bool IsEquipRequired() const override { return NeedsEquipping(*_gearSave); }
    void OnEquip() override { Equip(*_gearSave, *_gearDatabase); }
    bool IsAvailable() const override { return IsOwned(*_gearSave); }

protected:
    bool IsWorn() const { return IsWornIn(*_gearUtility); }

    Inject<Combat::GearUtility> _gearUtility{this};
    Inject<Combat::GearSave> _gearSave{this};
    Inject<const Combat::GearDatabase> _gearDatabase{this};
};

/// Counts the matches won wearing the gear.
class WinGameWithGearMission final : public GearSlotMission<App::MissionEvents::GameCompletedMissionEvent> {
public:
    Owned<MissionBase> CreateNew() const override {
        return CopyPrototype<WinGameWithGearMission, &GearSlot::gearID, &GearSlot::gearType>(*this);
    }

    DESCRIBE(WinGameWithGearMission, (GearSlot))

private:
    std::optional<float> Count(const App::MissionEvents::GameCompletedMissionEvent& message) const override;
};

/// Counts the opponents smashed wearing the gear.
class SmashOpponentWithGearMission final : public GearSlotMission<App::MissionEvents::SmashOpponentMissionEvent> {
public:
    Owned<MissionBase> CreateNew() const override {
        return CopyPrototype<SmashOpponentWithGearMission, &GearSlot::gearID, &GearSlot::gearType>(*this);
    }

    DESCRIBE(SmashOpponentWithGearMission, (GearSlot))

private:
    std::optional<float> Count(const App::MissionEvents::SmashOpponentMissionEvent&) const override {
        return IsWorn() ? std::optional{1.0F} : std::nullopt;
    }
};

/// Counts the damage done wearing the gear, in opponents' health bars as `DealDamageOpponentMission` does.
class DealDamageOpponentWithGearMission final
    : public GearSlotMission<App::MissionEvents::DealDamageOpponentMissionEvent> {
public:
    Owned<MissionBase> CreateNew() const override {
        return CopyPrototype<DealDamageOpponentWithGearMission, &GearSlot::gearID, &GearSlot::gearType>(*this);
    }

    DESCRIBE(DealDamageOpponentWithGearMission, (GearSlot))

private:
    std::optional<float> Count(const App::MissionEvents::DealDamageOpponentMissionEvent& message) const override {
        return IsWorn() ? std::optional{message.DamageInfo.DamagePoints} : std::nullopt;
    }
    float OverridenTargetValue() const override;

    Inject<Combat::ProgressionSimulator> _progressionSimulator{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
};

} // namespace Missions
