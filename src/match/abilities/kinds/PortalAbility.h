#pragma once

#include "core/audio/AudioData.h"
#include "engine/render/particles/ParticleSystem.h"
#include "match/abilities/AbilityController.h"
#include "match/abilities/ShotSpeed.h"

namespace Combat {

/// Sends the ball through one portal and, after a warning, out of another, faster than it went in.
class PortalAbility final : public AbilityController {
public:
    /// Otherwise the ball vanishes at once, without flying to the first portal.
    bool InTransitionEnabled = true;
    AbilityTargeting::BallToVector GetPortalInPosition;
    AbilityTargeting::BallToVector GetPortalOutPosition;

    void SetTargeting(const AbilityTargeting& targeting) override;
    void OnDestroy() override;

private:
    void OnInitialized() override;
    void OnExecute(BallController& ball) override;
    Routine Carry();
    Routine FlyIn();
    void Release();
    void Abandon();
    void Finish();

    std::array<Ref<Node>, 3> GetEffects() const { return {_portalInFX, _portalOutFX, _portalOutExplosionFX}; }

    Ref<Node> _portalInFX;
    Ref<Node> _portalOutFX;
    Ref<Node> _portalOutExplosionFX;
    std::vector<Ref<ParticleSystem>> _particlesToColor;
    Color _playerColor;
    Color _opponentColor;
    /// Seconds for which the second portal stands open before it bursts.
    float _portalExitTimeAnticipationTime = 0.5f;
    /// Added to the ball's speed factor, for the rest of the rally (see `ShotSpeed`).
    float _speedMult = 1.2f;
    float _portalEnterSpeed = 18;
    const AudioData* _portalOpenAudio = nullptr;
    const AudioData* _portalCloseAudio = nullptr;

    Owned<ShotSpeed> _speed;
    Ref<BallController> _ball;
    RoutineHandle _carrying;

    DESCRIBE(PortalAbility, (AbilityController), _portalInFX, _portalOutFX, _portalOutExplosionFX, _particlesToColor,
             _playerColor, _opponentColor, _portalExitTimeAnticipationTime, _speedMult, _portalEnterSpeed,
             _portalOpenAudio, _portalCloseAudio)
};

} // namespace Combat
