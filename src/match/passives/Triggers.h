#pragma once

#include "combat/passives/PassiveData.h"
#include "match/ShotType.h"

namespace Combat {

/// The owner's swing reaches a ball.
struct BallDeflectedTriggerData : TriggerData {
    /// Whom the ball has to have been after.
    bool Opponent = false;
    bool Owner = false;
    bool UseShotType = false;
    Game::ShotType ShotType = Game::ShotType::Late;

    Owned<TriggerObserver> GetObserver() const override;

    DESCRIBE(BallDeflectedTriggerData, (), Opponent, Owner, UseShotType, ShotType)
};

/// Somebody is hurt. `Owner` means the player and `Opponent` the others, whoever carries the passive.
struct DamageTriggerData : TriggerData {
    bool Owner = false;
    bool Opponent = false;

    Owned<TriggerObserver> GetObserver() const override;

    DESCRIBE(DamageTriggerData, (), Owner, Opponent)
};

/// The owner's health changes, or the owner respawns.
struct HpChangeTriggerData : TriggerData {
    bool IgnoreSmash = true;

    Owned<TriggerObserver> GetObserver() const override;

    DESCRIBE(HpChangeTriggerData, (), IgnoreSmash)
};

} // namespace Combat
