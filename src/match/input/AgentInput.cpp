/*
 * Tracks whether a control is off because it rests or because it was switched off from outside.
 * Both go through SetEnabled, which drops the resting flag and the timer, so a death or a smash
 * during a rest also cancels the waking.
 */
#include "match/input/AgentInput.h"

namespace Game {

void AgentInput::Awake() {
    _ability = GetNode().GetComponent<IAgentAbility>();
    _agent->OnDead.Subscribe(this, [this] { SetEnabled(false); });
    _agent->OnSmashed.Subscribe(this, [this] { SetEnabled(false); });
}

void AgentInput::SetEnabled(bool enabled) {
    _restTimer.Stop();
    _isResting = false;
    Component::SetEnabled(enabled);
}

void AgentInput::RestFor(float seconds) {
    // A new rest replaces the old timer: 1 second begun with 3 left ends after 1.
    if (BeginRest())
        _restTimer = StartRoutine(EndRestAfter(seconds));
}

void AgentInput::RestDuringAbilities() {
    if (!_ability)
        return;
    _ability->OnTriggered.Subscribe(this, &AgentInput::BeginRest);
    _ability->OnShoot.Subscribe(this, &AgentInput::EndRest);
    _ability->OnAbandoned.Subscribe(this, &AgentInput::EndRest);
}

bool AgentInput::BeginRest() {
    if (!IsEnabled() && !_isResting)
        return false;
    SetEnabled(false);
    // Has to follow SetEnabled, which clears the flag.
    _isResting = true;
    return true;
}

void AgentInput::EndRest() {
    if (_isResting)
        SetEnabled(true);
}

Routine AgentInput::EndRestAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    EndRest();
}

} // namespace Game
