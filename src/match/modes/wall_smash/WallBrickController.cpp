#include "match/modes/wall_smash/WallBrickController.h"

#include "engine/tween/Tweens.h"

namespace Game::WallSmash {

namespace {

/// It shrinks away at the end, rather than vanish.
constexpr float ShrinkTime = 0.3f;

} // namespace

void WallBrickController::OnEnable() {
    StartRoutine(RemoveLater());
}

Routine WallBrickController::RemoveLater() {
    co_await Wait::Seconds(Random::Effects().Range(_delayBeforeRemoval));
    Tweens::Scale(&GetNode(), 0.0f, ShrinkTime);
    co_await Wait::Seconds(ShrinkTime);
    GetNode().Destroy();
}

} // namespace Game::WallSmash
