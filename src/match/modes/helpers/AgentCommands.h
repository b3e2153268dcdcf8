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
/// Walks it straight at the target until it is within a step's travel of it, and then stops it there. Whatever stands
/// in its way, the walk ends after that many seconds; it ends at once for the knocked out.
Routine WalkTo(Ref<AgentController> agent, Ref<Node> target, float longestSeconds);

} // namespace Game::AgentCommands
