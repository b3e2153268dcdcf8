#pragma once

#include "core/Prelude.h"
#include "engine/physics/bodies/RigidBody.h"
#include "engine/render/effects/WorldText.h"

#include <functional>
#include <span>

namespace Game::WallSmash {

/// How long a wall's number takes to count down to its new health.
inline constexpr float HpCountDuration = 0.25f;

/// Counts the number on a wall from one health to the next, with a small jolt of the text at the start. `show` turns a
/// health in between into the text.
Routine CountHp(Ref<WorldText> text, float from, float to, std::function<std::string(float)> show);

/// Sets a fallen wall's bricks loose and blows them away from `blast`, each a little harder or softer than `force`.
void BurstBricks(std::span<const Ref<RigidBody>> bricks, Vec3 blast, float force, float radius);

} // namespace Game::WallSmash
