#pragma once

#include "core/audio/AudioData.h"
#include "match/abilities/AbilityController.h"
#include "match/abilities/ShotBonuses.h"
#include "match/time/TimeScaleData.h"

namespace Combat {

/// Makes the agent huge, with a wider reach and harder shots, until something hits it. That does it no harm, and a
/// ball bounces back.
class GiantAbility final : public AbilityController {
public:
    void OnDestroy() override;

private:
    void OnInitialized() override;
    void OnDead() override { SetAnimationSpeed(1); }
    void OnExecute(BallController& ball) override;
    Routine Grow(Ref<BallController> ball);
    void OnHit(const Game::HitInfo& info);
    void Shrink();
    Routine BecomeVulnerable();
    void SetAnimationSpeed(float speed) const;

    float _scaleMultiplier = 2.5f;
    float _extraPerfectAttackMultiplier = 1;
    Game::TimeScaleData _enterHitSlowMotion;
    Game::TimeScaleData _exitHitSlowMotion;
    /// Real seconds.
    float _resizeDownDuration = 0.5f;
    VfxTemplate _trailTemplate;
    VfxTemplate _growFX;
    VfxTemplate _resizeFX;
    /// Shown for as long as it is a giant.
    Ref<Node> _auraFX;
    const AudioData* _growAudio = nullptr;
    const AudioData* _resizeAudio = nullptr;

    Owned<ShotBonuses> _bonuses;
    RoutineHandle _growing;

    DESCRIBE(GiantAbility, (AbilityController), _scaleMultiplier, _extraPerfectAttackMultiplier, _enterHitSlowMotion,
             _exitHitSlowMotion, _resizeDownDuration, _trailTemplate, _growFX, _resizeFX, _auraFX, _growAudio,
             _resizeAudio)
};

} // namespace Combat
