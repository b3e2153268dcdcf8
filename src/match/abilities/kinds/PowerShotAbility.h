#pragma once

#include "core/audio/AudioData.h"
#include "match/abilities/AbilityController.h"
#include "match/abilities/ShotBonuses.h"
#include "match/abilities/ShotSpeed.h"

namespace Combat {

/// One very fast, very hard shot, straight at its target.
class PowerShotAbility final : public AbilityController {
public:
    void OnDestroy() override;

private:
    void OnInitialized() override;
    void OnExecute(BallController& ball) override;
    Routine FollowThrough(Ref<BallController> ball);

    /// Added to the ball's speed factor, for the rest of the rally (see `ShotSpeed`).
    float _speedMultiplier = 1.5f;
    float _perfectAttackMultiplayer = 10;
    VfxTemplate _trailTemplate;
    VfxTemplate _shotFX;
    const AudioData* _shotAudio = nullptr;

    Owned<ShotBonuses> _bonuses;
    Owned<ShotSpeed> _speed;

    DESCRIBE(PowerShotAbility, (AbilityController), _speedMultiplier, _perfectAttackMultiplayer, _trailTemplate,
             _shotFX, _shotAudio)
};

} // namespace Combat
