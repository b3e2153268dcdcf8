/*
 * Declares the one place where loadouts and starting stats are decided, with its sources injected
 * and no other state kept between calls. MakeLoadout comes first, and SetStartStats follows once
 * there is an agent to receive the values.
 */
#pragma once

#include "app/Prelude.h"
#include "match/agents/AgentInfo.h"

// clang-format off
namespace App { class GameInfo; }
namespace Combat { struct AbilitySettingsData; class GearUtility; struct PassiveDatabase; struct StatDatabase; }
namespace Core { class PlayerProfileData; class PlayerProfileSave; }
namespace CustomizationSystem { struct CustomizationDatabase; class CustomizationService; }
// clang-format on

namespace Game {

// Used here only by reference or as the type of an injected field; the source file includes the
// definitions.
class AgentController;
struct AgentSettingsData;
struct ServeSettingsData;

/// Decides what agents bring to a match: the player what they have equipped, and an opponent something comparable.
class AgentOutfitter final : public Object {
public:
    /// Without `hasOwnSmashFx` it gets the default one.
    AgentInfo MakeLoadout(bool isPlayer, bool hasOwnSmashFx) const;
    // Also makes the starting health the maximum, and sets the ability charge and movement speed
    // multipliers to 1.
    void SetStartStats(AgentController& agent, bool isPlayer) const;

private:
    AgentInfo MakePlayerLoadout() const;
    // Rolls afresh on each call, so two opponents may differ in everything drawn.
    AgentInfo RollOpponentLoadout() const;
    // Empty when the player has one passive or none.
    std::vector<const Combat::PassiveData*> RollOpponentPassives() const;

    Inject<GameInfo> _gameInfo{this};
    // Consulted for opponents too, since their roll depends on what the player has equipped.
    Inject<Combat::GearUtility> _gearUtility{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<const Combat::PassiveDatabase> _passiveDatabase{this};
    Inject<PlayerProfileSave> _playerProfileSave{this};
    Inject<const PlayerProfileData> _playerProfileData{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<const ServeSettingsData> _serveSettings{this};
    Inject<const AgentSettingsData> _agentSettings{this};
    Inject<const Combat::AbilitySettingsData> _abilitySettings{this};
};

} // namespace Game
