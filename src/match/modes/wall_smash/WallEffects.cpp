/*
 * Plays a wall's number and brick effects, working only on the text and bodies passed in.
 */
#include "match/modes/wall_smash/WallEffects.h"

#include "engine/tween/Tweens.h"

namespace Game::WallSmash {

Routine CountHp(Ref<WorldText> text, float from, float to, std::function<std::string(float)> show) {
    const Ref<Node> node = &text->GetNode();
    Tweens::Complete(node);
    Tweens::PunchScale(node, Vec3{0.2f}, 0.5f, 1, 1);
    for (float t = 0; t < HpCountDuration; t += Time::GetDeltaTime()) {
        text->text = show(from + std::clamp(t / HpCountDuration, 0.0f, 1.0f) * (to - from));
        co_await Wait::NextFrame();
    }
    // The loop stops short of the end: frames of 0.1 s show 0, 40 and 80 percent, so the exact
    // value is written here.
    text->text = show(to);
}

void BurstBricks(std::span<const Ref<RigidBody>> bricks, Vec3 blast, float force, float radius) {
    for (const Ref<RigidBody>& brick : bricks) {
        // Detached first, so the bricks no longer depend on the wall's node being active or alive.
        brick->GetNode().SetParent(nullptr, Keep::WorldPose);
        brick->GetNode().SetActive(true);
        brick->AddExplosionForce(Random::Effects().Range(force, 1.5f * force), blast, radius);
    }
}

} // namespace Game::WallSmash
