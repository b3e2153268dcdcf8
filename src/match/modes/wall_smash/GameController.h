#pragma once

#include "match/modes/wall_smash/BaseWallSmashController.h"

namespace Game::WallSmash {

/// The race: four areas, the player's and three computers'. The first to bring all its walls down wins and everybody
/// else drops; an agent that is knocked out comes back after a while.
class GameController final : public BaseWallSmashController {
    std::string GetModeName() const override { return "wallsmash"; }

    /// Before the computer's attack bonus, on purpose: every agent's walls are worth the same number of its own shots.
    void SetupWalls(AreaController& area, const AgentController& agent, float attackBeforeBonus) override;
    void OnAreaFinished(AgentController& agent) override;
    void CompleteGame(AgentController& agent, std::optional<GameResult> result) override;
    /// Whoever leads then wins; the player, on the leader's heels or not, loses.
    void Quit() override;

    void KnockOutTheRest(const AgentController& winner) const;
    Routine ReturnAfterDeath(Ref<AgentController> agent);

    /// Seconds for which a knocked-out agent stays out.
    float _delayAfterDead = 5;

    DESCRIBE(GameController, (BaseWallSmashController), _delayAfterDead)
};

} // namespace Game::WallSmash
