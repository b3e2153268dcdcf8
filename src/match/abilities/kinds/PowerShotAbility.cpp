/*
 * Fires one shot with extra speed, an attack bonus and a trail, with no intro to wait for.
 * OnExecute reports intro, shot and completion within a single call, while FollowThrough runs on
 * after it.
 */
#include "match/abilities/kinds/PowerShotAbility.h"

#include "match/Effects.h"

namespace Combat {

void PowerShotAbility::OnInitialized() {
    _bonuses = Make<ShotBonuses>(_agent, MakeAttackBonus(_perfectAttackMultiplayer), _trailTemplate);
    _speed = Make<ShotSpeed>(_agent, _ballSettings->SpeedMultiplierStat);
}

void PowerShotAbility::OnDestroy() {
    if (_bonuses)
        _bonuses->RemoveAll();
}

void PowerShotAbility::OnExecute(BallController& ball) {
    NotifyIntroComplete();
    TakeOver(ball);
    _speed->Add(ball, _speedMultiplier);
    _bonuses->Add(ball);
    Aim(ball);
    Game::Effects::Spawn(_shotFX, ball.GetPosition(), ball.GetDirection());
    Game::Effects::Play(_shotAudio);
    NotifyShoot(ball);
    StartRoutine(FollowThrough(&ball));
    NotifyComplete();
}

Routine PowerShotAbility::FollowThrough(Ref<BallController> ball) {
    // Target hits stay off for this ball until LetPass has finished, which is after the ability
    // has reported itself complete.
    _shootInput->SetTargetHitEnabled(*ball, false);
    co_await LetPass(ball);
    _shootInput->SetTargetHitEnabled(*ball, true);
}

} // namespace Combat
