#pragma once

#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"
#include "match/abilities/AbilityController.h"

namespace Combat {

/// Wraps the agent in a whirlwind for a while. It runs slowly, cannot be hit, and swats back every ball by itself.
class SmashVortexAbility final : public AbilityController {
public:
    std::function<bool()> CanPlay;

    void SetTargeting(const AbilityTargeting& targeting) override;
    void OnDestroy() override { SetHowling(false); }

private:
    void OnInitialized() override;
    void OnDead() override;
    void OnExecute(BallController& ball) override;
    Routine Whirl();
    Routine SpinFor(float seconds);
    Routine Flicker();
    void KeepSpinning() const;
    void SetHowling(bool isHowling);
    void DieDown();

    /// Seconds of play.
    float _vortexTime = 5;
    /// Of the agent's running.
    float _speedMultiplier = 0.5f;
    VfxTemplate _vortexVFXTemplate;
    const AudioData* _vortexStartAudio = nullptr;
    const AudioData* _vortexLoopAudio = nullptr;
    const AudioData* _vortexEndAudio = nullptr;

    SharedStatModifier _movementModifier;
    SharedStatModifier _cooldownModifier;
    Ref<VfxController> _vortexVFX;
    bool _isHowling = false;

    DESCRIBE(SmashVortexAbility, (AbilityController), _vortexTime, _speedMultiplier, _vortexVFXTemplate,
             _vortexStartAudio, _vortexLoopAudio, _vortexEndAudio)
};

} // namespace Combat
