/*
 * Runs one effect from its trigger through its conditions and its chance to the effect itself.
 */
#include "match/passives/Observers.h"

namespace Combat {

void EffectObserver::Initialize(Game::AgentController& owner, const EffectData& effectData,
                                Instantiator& instantiator) {
    _owner = &owner;
    _chance = effectData.Chance;
    // An effect without a trigger gets no condition observers either, and nothing here will ever
    // set it off.
    if (!effectData.Trigger)
        return;

    _triggerObserver = effectData.Trigger->GetObserver();
    instantiator.Inject(_triggerObserver);
    _triggerObserver->Initialize(owner);
    _triggerObserver->OnTrigger.Subscribe(this, &EffectObserver::OnTryTrigger);
    for (const auto& condition : effectData.Conditions)
        instantiator.Inject(_conditionObservers.emplace_back(condition->GetObserver()));
}

void EffectObserver::Clear() {
    // The trigger goes first, so that whatever OnClear changes, such as a stat, cannot set the
    // effect off again.
    _triggerObserver = {};
    OnClear();
}

void EffectObserver::OnTryTrigger() {
    // A heal is itself a change of health, and must not set itself off.
    if (std::exchange(_isTriggering, true))
        return;
    RunGuarded([this] {
        const bool valid =
            std::ranges::all_of(_conditionObservers, [this](const auto& each) { return each->Check(*_owner); });
        // Told of failed checks too, which is how a lasting effect learns to switch off.
        OnConditionCheck(valid);
        if (valid && Random::Shared().Value() < _chance)
            OnTrigger();
    });
    _isTriggering = false;
}

} // namespace Combat
