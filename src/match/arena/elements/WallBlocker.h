#pragma once

#include "app/shell/state/DamageInfo.h"
#include "core/Prelude.h"
#include "core/feedback/VfxController.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/models/ModelRenderer.h"
#include "match/arena/elements/IRespawnCallback.h"

namespace Core {
class AudioData;
}

namespace Game {

class BallController;
struct BallSettingsData;

/// A wall on the court that turns balls back. Their attack wears it down until it is *broken*, and lets them pass for
/// the rest of the match; an ability's shot *destroys* it, until the next rally.
class WallBlocker final : public Component, public IRespawnCallback {
public:
    Event<const DamageInfo&> OnDamaged;
    Event<> OnRespawned;

    OptionalRef<ModelRenderer> WallRenderer;
    /// What it comes back with after being destroyed.
    float MaxHp = 0;

    float GetHp() const { return _hp; }

    void Initialize(float startHp);
    void Damage(float damagePoints);
    void DestroyWall(Vec3 ballDirection);

    void OnRespawn() override;
    void Awake() override;

private:
    void OnTouch(Collider& other);
    void Reflect(BallController& ball);
    void PlayBallBounce() const;

    Inject<const BallSettingsData> _ballSettings{this};

    Ref<BoxCollider> _wallCollider;
    float _hp = 0;
    /// It never breaks.
    bool _ignoreDamage = false;
    bool _respawnEachRound = true;
    bool _abilityBallsDestroyWall = true;
    /// What rocks when it is hit: its own node, unless another is named.
    OptionalRef<Node> _viewRoot;
    float _punchRotationIntensity = 20;
    float _punchRotationDuration = 0.5f;
    VfxTemplate _wallDestroyedFX;
    const AudioData* _wallBounceAudio = nullptr;

    DESCRIBE(WallBlocker, (Component), WallRenderer, MaxHp, _wallCollider, _hp, _ignoreDamage, _respawnEachRound,
             _abilityBallsDestroyWall, _viewRoot, _punchRotationIntensity, _punchRotationDuration, _wallDestroyedFX,
             _wallBounceAudio)
};

} // namespace Game
