#pragma once

#include "match/agents/AgentController.h"

/// What a match does to its agents between rallies.
namespace Game::AgentCommands {

/// Moving and swinging alike.
void SetControlsEnabled(const AgentController& agent, bool isEnabled);
/// Stands it there, on its feet.
void Respawn(const AgentController& agent, Vec3 position, Quat rotation);
/// The same, facing the middle of the arena.
void Respawn(const AgentController& agent, Vec3 position);
/// Stands it where it was put last.
void ReturnToSpawn(const AgentController& agent);
/// Takes it out of the scene, with the weapon that it may have dropped.
void Withdraw(const AgentController& agent);

} // namespace Game::AgentCommands
