#pragma once

#include "combat/passives/PassiveData.h"
#include "match/agents/AgentController.h"

namespace Combat {

// Observers are the live side of a passive. Each is made by its data, for one agent, and is injected before it is
// initialized. What it subscribes to ends with it.

class TriggerObserver : public Object {
public:
    Event<> OnTrigger;

    /// Begins to listen.
    virtual void Initialize(Game::AgentController& owner) = 0;

protected:
    void NotifyTrigger() { OnTrigger.Raise(); }
};

class ConditionObserver : public Object {
public:
    virtual bool Check(const Game::AgentController& owner) const = 0;
};

/// Owns the observers of its trigger and conditions, and decides at each trigger whether its effect happens.
class EffectObserver : public Object {
public:
    /// The observers of its trigger and conditions are made and injected by `instantiator`.
    void Initialize(Game::AgentController& owner, const EffectData& effectData, Instantiator& instantiator);
    /// Stops listening, and takes back whatever it is keeping up.
    void Clear();

protected:
    /// At every trigger, before the chance is rolled.
    virtual void OnConditionCheck(bool /*valid*/) {}
    virtual void OnTrigger() {}
    virtual void OnClear() {}

    Ref<Game::AgentController> _owner;

private:
    void OnTryTrigger();

    float _chance = 1;
    Owned<TriggerObserver> _triggerObserver;
    std::vector<Owned<ConditionObserver>> _conditionObservers;
    bool _isTriggering = false;
};

/// An observer of one kind of data, which is an asset's and so outlives it.
template <class Base, class Data>
class ObserverOf : public Base {
public:
    explicit ObserverOf(const Data* data) : _data(*data) {}

protected:
    const Data& _data;
};

} // namespace Combat
