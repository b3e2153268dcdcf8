#pragma once

#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"
#include "match/abilities/AbilityController.h"

namespace Combat {

/// A hard shot that vanishes and reappears three times. The last time it hangs in the air, off to one side, before it
/// darts at its target.
class BlinkAbility final : public AbilityController {
private:
    void OnExecute(BallController& ball) override;
    Routine RunBlinks();
    void Vanish();
    void Reappear();
    void Sidestep();
    void SetSpeedFactor(float factor);
    void CleanUp();

    StatProvider& GetBallStats() const { return _ball->GetStatProvider(_agent->GetNode()); }

    /// The speed factor at the shot, and after the last blink.
    FloatRange _speedMultiplierMinMax{1, 2};
    float _perfectAttackMultiplayer = 10;
    VfxTemplate _shotFX;
    VfxTemplate _clearFX;
    VfxTemplate _appearFX;
    const AudioData* _firstHitAudio = nullptr;
    const AudioData* _blinkAudio = nullptr;

    Ref<BallController> _ball;
    SharedStatModifier _attackModifier;
    SharedStatModifier _speedModifier;
    RoutineHandle _blinks;

    DESCRIBE(BlinkAbility, (AbilityController), _speedMultiplierMinMax, _perfectAttackMultiplayer, _shotFX, _clearFX,
             _appearFX, _firstHitAudio, _blinkAudio)
};

} // namespace Combat
