#pragma once

#include "match/agents/AgentController.h"
#include "match/agents/IAgentAbility.h"

namespace Game {

/// One of an agent's controls, whether a finger or the computer works it.
///
/// The match switches it on and off. While on, it may *rest* by itself: after a hit, or for an ability. A rest only
/// ever ends what it began, so it cannot wake an agent that has been knocked out or whose match is over.
class AgentInput : public Component {
public:
    /// Ends a rest too, either way. Call this one, and not `Component`'s.
    void SetEnabled(bool enabled);

    /// An override has to call this.
    void Awake() override;

protected:
    /// In scaled seconds; nothing happens while the input is switched off.
    void RestFor(float seconds);
    /// From now on it rests whenever the agent's ability fires, until that has shot.
    void RestDuringAbilities();

    Ref<AgentController> _agent;
    /// May be absent.
    Ref<IAgentAbility> _ability;

private:
    bool BeginRest();
    void EndRest();
    Routine EndRestAfter(float seconds);

    bool _isResting = false;
    RoutineHandle _restTimer;

    DESCRIBE(AgentInput, (Component), _agent)
};

} // namespace Game
