#pragma once

#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"
#include "match/abilities/AbilityController.h"

namespace Combat {

/// Drives the ball from wall to wall, almost sideways, and lets it home in again after a few bounces.
class ZigZagAbility final : public AbilityController {
public:
    void SetTargeting(const AbilityTargeting& targeting) override;

private:
    void OnExecute(BallController& ball) override;
    Routine Drive(float speed);
    void OnBounce(Vec3 normal);
    void SetDriving(bool isDriving);
    void CleanUp();

    float _speedMult = 1;
    int _maxBounce = 4;
    /// How far the ball goes forward for each unit sideways.
    float _zMagnitude = 0.12f;
    VfxTemplate _trailTemplate;
    VfxTemplate _bounceFX;
    const AudioData* _shotAudio = nullptr;
    const AudioData* _bounceAudio = nullptr;

    Ref<BallController> _ball;
    Ref<VfxController> _trail;
    int _bounceCount = 0;
    float _seekAfterDrive = 1;
    RoutineHandle _drive;

    DESCRIBE(ZigZagAbility, (AbilityController), _speedMult, _maxBounce, _zMagnitude, _trailTemplate, _bounceFX,
             _shotAudio, _bounceAudio)
};

} // namespace Combat
