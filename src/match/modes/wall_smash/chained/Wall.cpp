#include "match/modes/wall_smash/chained/Wall.h"

#include "engine/tween/Tweens.h"
#include "match/Effects.h"
#include "match/modes/wall_smash/WallEffects.h"
#include "match/modes/wall_smash/chained/WallStack.h"

namespace Game::DailyWallSmash {

namespace {

/// Up and behind a wall that faces the world's forward axis, so that the bricks fly up and away.
constexpr Vec3 BlastOffset{0, 2, 2};

/// Halves go to the even neighbour, so that a run of half-point hits does not always round the same way.
double RoundHalfToEven(double value) {
    return std::nearbyint(value);
}

} // namespace

std::string Wall::FormatNumber(int number) {
    if (number <= 999)
        return std::to_string(number);
    const float thousands = static_cast<float>(number) / 1000;
    return std::trunc(thousands) == thousands ? fmt::format("{:.0f}K", thousands) : fmt::format("{:.2f}K", thousands);
}

void Wall::Start() {
    // Without an override the wall starts at 0 health, which any hit breaks.
    const int count = StartHPOverride >= 1 ? StartHPOverride : 0;
    startHp = _hp = count * overalMultipler;
    ShowHp(startHp);
    for (const Ref<ModelRenderer>& renderer : rends)
        renderer->material = mat;
    if (previousWall) {
        previousWall->OnWallDestroyed.Subscribe(this, &Wall::OnPreviousWallDestroyed);
        wallCollider->SetEnabled(false);
    }
    OnWallInitialized.Raise(startHp);
}

void Wall::OnPreviousWallDestroyed() {
    wallCollider->SetEnabled(true);
    previousWall->OnWallDestroyed.Unsubscribe(this);
}

void Wall::OnBallContact(const DamageInfo& info) {
    // A hit in the frame between the killing hit and the break would break the wall twice.
    if (_isBreaking || !wallCollider->IsEnabled())
        return;
    Tweens::Complete(&GetNode());
    Tweens::PunchScale(&GetNode(), Vec3{0.05f}, 1, 5, 1);

    const int from = _hp;
    const double left = from - RoundHalfToEven(info.DamagePoints);
    // Not a number breaks it too, rather than leave it at a health that no hit can lower.
    _hp = left >= 0 ? static_cast<int>(std::min<double>(startHp, left)) : 0;
    if (_hp > 0)
        UpdateHp(from, _hp);
    else {
        _isBreaking = true;
        _count.Stop();
        StartRoutine(Break());
        ShowHp(0);
    }
    OnWallHPUpdated.Raise(_hp);
    SpawnHitEffect();
}

void Wall::UpdateHp(int from, int to) {
    _count.Stop();
    _count =
        StartRoutine(WallSmash::CountHp(wallHpText, static_cast<float>(from), static_cast<float>(to),
                                        [](float hp) { return FormatNumber(static_cast<int>(RoundHalfToEven(hp))); }));
}

void Wall::SpawnHitEffect() const {
    const Ref<VfxController> effect = wallBreakFX.Play(fxSpawnPoint->GetPosition());
    if (!effect)
        return;
    effect->GetNode().SetRotation(fxSpawnPoint->GetRotation());
    // Our particles have no material of their own: they take the wall's colour.
    if (mat) {
        for (const Ref<ParticleSystem>& particles : effect->GetParticles())
            particles->tint = mat->color;
    }
}

Routine Wall::Break() {
    co_await Wait::NextFrame();
    if (isLastWall && parentStack)
        parentStack->OnLastWallDestroyed();
    wallCollider->SetEnabled(false);
    OnWallDestroyed.Raise();
    wallViz->SetActive(false);
    wallHpText->GetNode().SetActive(false);
    WallSmash::BurstBricks(bricks, GetNode().GetPosition() + BlastOffset, exploForce, exploRadius);
}

} // namespace Game::DailyWallSmash
