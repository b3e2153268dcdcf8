/*
 * Picks a random modifier whenever it is enabled, shows it as a signed number and adds it to the
 * attack of a ball that enters the trigger. A touch first passes the cooldown check, then changes
 * the stat, then plays the feedback.
 */
#include "match/pickups/StatModifierGate.h"

#include "combat/stats/StatData.h"
#include "engine/tween/Tweens.h"
#include "match/balls/BallController.h"
#include "match/balls/views/BallViewController.h"

namespace Game {

void StatModifierGate::Awake() {
    _trigger->OnTriggerEnter.Subscribe(this, &StatModifierGate::OnTouch);
}

void StatModifierGate::OnEnable() {
    _currentValue = Random::Shared().Pick(_possibleModifiers);
    _positiveView->SetActive(_currentValue > 0);
    _negativeView->SetActive(_currentValue < 0);
    // The format writes a plus sign too: 5 shows as +5.
    _text->text = fmt::format("{:+}", _currentValue);
    if (_currentValue > 0)
        _aiShootTargetManager->Register(this);
}

void StatModifierGate::OnTouch(Collider& other) {
    const Ref<BallController> ball = other.GetNode().GetComponent<BallController>();
    // One clock serves all balls, so a second ball within the cooldown flies through without
    // effect.
    if (!ball || Time::GetTime() - _lastActivationTime < _activationCooldown)
        return;
    _lastActivationTime = Time::GetTime();
    ChangeAttack(*ball);
    PlayActivation(ball->GetDirection());
}

void StatModifierGate::ChangeAttack(BallController& ball) const {
    constexpr float MaxAttack = 999'999;

    const float before = ball.GetCurrentStatProvider().GetStatValue(_statDatabase->Attack);
    // The result stays between 0 and the maximum: an attack of 30 with a modifier of -50 becomes
    // 0.
    ball.SetStat(_statDatabase->Attack, std::clamp(before + static_cast<float>(_currentValue), 0.0f, MaxAttack));
    if (const Ref<BallViewController> view = ball.GetNode().GetComponent<BallViewController>())
        view->AnimateAtkFrom(static_cast<int>(before));
}

void StatModifierGate::PlayActivation(Vec3 ballDirection) const {
    Tweens::Complete(_viewRoot);
    Tweens::PunchScale(_viewRoot, Vec3{0.35f}, 0.25f);
    // Turned off and on again, so that it is enabled afresh even if still active from the last
    // ball.
    _activateFX->SetActive(false);
    _activateFX->SetRotation(Math::LookRotation(-ballDirection));
    _activateFX->SetActive(true);
}

} // namespace Game
