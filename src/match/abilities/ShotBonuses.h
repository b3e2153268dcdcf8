#pragma once

#include "core/Prelude.h"
#include "core/feedback/VfxController.h"
#include "match/agents/AgentController.h"
#include "match/balls/BallController.h"

namespace Combat {

/// Extra attack on an agent's shots, with a trail to show it. Each lasts until somebody else strikes the ball (or, for
/// a ball that only ever comes back to its shooter, until the shooter strikes it again), or the ball ends, which may
/// be long after the ability that gave it.
class ShotBonuses : public Object {
public:
    ShotBonuses(Ref<Game::AgentController> agent, SharedStatModifier attack, VfxTemplate trail)
        : _agent(std::move(agent)), _attack(std::move(attack)), _trailTemplate(trail) {}

    /// A ball that has one already gets another on top.
    void Add(Game::BallController& ball);
    void RemoveAll();

private:
    void Remove(const Ref<Game::BallController>& ball);

    Ref<Game::AgentController> _agent;
    SharedStatModifier _attack;
    VfxTemplate _trailTemplate;
    OrderedMap<Ref<Game::BallController>, Ref<VfxController>> _trails;
};

} // namespace Combat
