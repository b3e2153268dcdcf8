/*
 * Turns events of the match into triggers for passives: a ball contact, damage to an agent, or a
 * change of health. Each observer subscribes in Initialize, filters what it hears by the flags in
 * its data and passes the rest on through NotifyTrigger. Injection has to come before Initialize,
 * since the damage observer already needs its agent manager there.
 */
#include "match/passives/Triggers.h"

#include "match/agents/AgentManager.h"
#include "match/agents/AgentMovementController.h"
#include "match/balls/BallController.h"
#include "match/passives/Observers.h"

namespace Combat {

namespace {

class BallDeflectedObserver final : public ObserverOf<TriggerObserver, BallDeflectedTriggerData> {
public:
    using ObserverOf::ObserverOf;

    void Initialize(Game::AgentController& owner) override {
        owner.OnContact.Subscribe(this, [this, ownerId = owner.GetId()](const Game::ContactInfo& info) {
            // The contact is the owner's in either case; the flags choose by whom the ball is
            // targeting, the owner or anyone else.
            const bool isWantedBall = info.Target->TargetAgentId == ownerId ? _data.Owner : _data.Opponent;
            if (isWantedBall && IsWantedShot(info.NormalizedDistance))
                NotifyTrigger();
        });
    }

private:
    bool IsWantedShot(float normalizedDistance) const {
        return !_data.UseShotType || _agentSettings->GetShotType(normalizedDistance) == _data.ShotType;
    }

    Inject<const Game::AgentSettingsData> _agentSettings{this};
};

class DamageObserver final : public ObserverOf<TriggerObserver, DamageTriggerData> {
public:
    using ObserverOf::ObserverOf;

    void Initialize(Game::AgentController& /*owner*/) override {
        // Subscribes to the agents that the manager holds at this moment. Here the owner's flag
        // stands for the manager's current agent, whichever agent was passed in.
        for (const Ref<Game::AgentController>& agent : _agentManager->GetAgents()) {
            if (agent == _agentManager->Current ? _data.Owner : _data.Opponent)
                agent->OnDamaged.Subscribe(this, [this] { NotifyTrigger(); });
        }
    }

private:
    Inject<Game::AgentManager> _agentManager{this};
};

class HpChangeObserver final : public ObserverOf<TriggerObserver, HpChangeTriggerData> {
public:
    using ObserverOf::ObserverOf;

    void Initialize(Game::AgentController& owner) override {
        _owner = &owner;
        owner.StatProvider.OnStatChanged.Subscribe(this, [this](const StatData* stat) {
            if (stat == _statDatabase->Hp)
                Check();
        });
        // A respawn triggers even if the health stat itself did not change, but passes the same
        // smash filter.
        owner.GetNode().GetComponent<Game::AgentMovementController>()->OnRespawn.Subscribe(this, [this] { Check(); });
    }

private:
    void Check() {
        // With IgnoreSmash set, changes are dropped for as long as the owner is smashed; without
        // it, every one counts.
        if (!_data.IgnoreSmash || !_owner->IsSmashed)
            NotifyTrigger();
    }

    Inject<const StatDatabase> _statDatabase{this};
    Ref<Game::AgentController> _owner;
};

} // namespace

Owned<TriggerObserver> BallDeflectedTriggerData::GetObserver() const {
    return Make<BallDeflectedObserver>(this);
}

Owned<TriggerObserver> DamageTriggerData::GetObserver() const {
    return Make<DamageObserver>(this);
}

Owned<TriggerObserver> HpChangeTriggerData::GetObserver() const {
    return Make<HpChangeObserver>(this);
}

} // namespace Combat
