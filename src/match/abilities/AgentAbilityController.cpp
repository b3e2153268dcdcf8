/*
 * Runs an agent's meter and the sequence of a firing. Contacts and damage both end in `Charge`,
 * which moves the meter and raises its events. `TriggerAbility` empties the meter and starts
 * `RunSequence`, which slows time, plays the ability's intro or abandons it, and then brings time
 * back. Latches carry events into these routines, which wait for a flag to be set.
 * `_agent->HitEnabled` is shared with the ability itself, so the order in which the two write it
 * matters.
 */
#include "match/abilities/AgentAbilityController.h"

namespace Combat {

namespace {

/// Keeps the computer's agents from all firing in the same rally.
constexpr float HeadStart = 0.3f;

/// Remembers that something has happened, and listens only for as long as it is kept.
struct Latch : Object {
    bool isSet = false;

    Callback<> GetSetter() {
        return {this, [this] { isSet = true; }};
    }
};

// Returns once the change of pace has been fully entered. The request is taken by value, so that
// the routine has its own copy for as long as it waits.
Routine ChangePace(Game::TimeScaleData request) {
    const Owned<Latch> entered = Make<Latch>();
    request.Play({.OnEnterComplete = entered->GetSetter()});
    co_await Wait::Until([&] { return entered->isSet; });
}

} // namespace

void AgentAbilityController::Start() {
    if (const AbilityData* ability = _agent->AgentInfo.AbilityData)
        CreateAbility(*ability);
    _agent->OnDamaged.Subscribe(this, &AgentAbilityController::OnDamaged);
    _agent->OnContact.Subscribe(this, &AgentAbilityController::OnContact);
    // May leave the meter below zero, which the first charge makes up for: from -0.2, a charge of
    // 0.3 leads to 0.1, but one of 0.1 only to 0.
    if (!IsPlayer())
        NormalizedChargeTime += Random::Shared().Range(-HeadStart, HeadStart);
}

void AgentAbilityController::CreateAbility(const AbilityData& abilityData) {
    if (CurrentAbilityController)
        CurrentAbilityController->GetNode().DestroyNow();
    _currentAbility = &abilityData;
    CurrentAbilityController =
        Prefab<AbilityController>{_settings->GetController(&abilityData)}.Instantiate(&GetNode());
    // Raised between making and initializing, so that a listener can still set the targeting:
    // `Initialize` logs an error if the target direction is missing.
    OnCreated.Raise();
    CurrentAbilityController->Initialize(*this);
    CurrentAbilityController->OnShoot.Subscribe(this, [this] { OnShoot.Raise(); });
    OnInitialized.Raise();
}

bool AgentAbilityController::IsRunning() const {
    return _sequence.IsRunning() || (CurrentAbilityController && CurrentAbilityController->IsActive);
}

void AgentAbilityController::Charge(float normalizedAmount) {
    if (!CurrentAbilityController || CurrentAbilityController->IsActive)
        return;
    // Drains arrive as negative amounts. From 0.9, a charge of 0.3 stops at 1; from 0.1, a drain
    // of 0.3 stops at 0.
    NormalizedChargeTime = Math::Clamp01(NormalizedChargeTime + normalizedAmount);
    OnCharging.Raise();
    if (IsReady())
        OnCharged.Raise();
}

void AgentAbilityController::EmptyCharge() {
    NormalizedChargeTime = 0;
    OnEmpty.Raise();
}

void AgentAbilityController::OnContact(const Game::ContactInfo& info) {
    if (IsReady() || !_currentAbility)
        return;
    float weight = _settings->ChargeCurve.Evaluate(info.NormalizedDistance);
    // Scales the weight and not the charge, so even a multiplier of 0 leaves the least amount.
    if (info.Target->TargetAgentId != _agent->GetId())
        weight *= _settings->GreyBallChargeMultiplier;
    const auto [least, most] = _settings->ChargeAmount;
    // With amounts from 0.1 to 0.3, a weight of 0.5 gives 0.2, and an ability with a multiplier of
    // 1.5 makes that 0.3.
    Charge(_currentAbility->ChargeMultiplier * Math::Lerp(least, most, weight));
}

void AgentAbilityController::OnDamaged(const Game::DamageInfo& info) {
    Charge(info.DamageType == Game::DamageType::Smashed ? -_settings->SmashDepleteAmount
                                                        : -_settings->HitDepleteAmount);
}

void AgentAbilityController::TriggerAbility(BallController& ball) {
    OnTriggered.Raise();
    EmptyCharge();
    _sequence = StartRoutine(RunSequence(&ball));
}

Routine AgentAbilityController::RunSequence(Ref<BallController> ball) {
    // Asking the ball afterwards would not do: by then its pool may have handed it out again.
    const Owned<Latch> ballEnded = Make<Latch>();
    ball->OnBeforeDead.Subscribe(ballEnded->GetSetter());

    _agent->HitEnabled = false;
    if (UsesSlowMotion())
        co_await ChangePace(_enterSlowMotion);

    // Slowing down takes time, in which the ball may have ended or the agent gone down.
    if (ballEnded->isSet || !_agent->IsActive())
        Abandon();
    else
        co_await PlayIntro(ball);

    co_await ChangePace(_exitSlowMotion);
    co_await Wait::Seconds(_settings->HitCooldown);
    OnSequenceComplete.Raise();
}

Routine AgentAbilityController::PlayIntro(Ref<BallController> ball) {
    OnSequenceAnticipation.Raise();
    const Owned<Latch> introOver = Make<Latch>();
    // Both subscriptions come before `Execute`, since an ability may report the end of its intro
    // from within that call, as `BlinkAbility` does.
    CurrentAbilityController->OnIntroComplete.Subscribe(introOver->GetSetter());
    CurrentAbilityController->OnIntroComplete.Subscribe(introOver, [this] { RestoreHits(); });
    CurrentAbilityController->Execute(*ball);

    // An ability that is cut short in its intro must not leave the match in slow motion.
    co_await Wait::Until([&] { return introOver->isSet || !CurrentAbilityController->IsActive; });
    if (!introOver->isSet)
        RestoreHits();
}

void AgentAbilityController::Abandon() {
    RestoreHits();
    OnAbandoned.Raise();
    // The ability was not executed here, but whoever waits for `OnComplete` still hears that the
    // firing is over.
    CurrentAbilityController->NotifyComplete();
}

} // namespace Combat
