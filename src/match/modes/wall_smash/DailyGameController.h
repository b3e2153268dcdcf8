#pragma once

#include "match/modes/wall_smash/BaseWallSmashController.h"

namespace Game::DailyWallSmash {

using WallSmash::AreaController;

/// The daily Wall Smash: today's walls, in the player's area alone. Bringing them all down wins; being knocked out
/// loses, unless the challenge lets the player watch an ad to come back.
class GameController final : public WallSmash::BaseWallSmashController {
    std::string GetModeName() const override { return "daily_wallsmash"; }

    /// After the computer's attack bonus, on purpose: the daily walls grow with it.
    void SetupWalls(AreaController& area, const AgentController& agent, float attackBeforeBonus) override;
    void OnAreaFinished(AgentController& agent) override;
    void CompleteGame(AgentController& agent, std::optional<GameResult> result) override;
    void Quit() override { Finish(*_agentManager->Current, GameResult::Lose, false); }

    Routine StartRespawn() override;
    float GetRespawnTime() const override { return _wallSmashSettings->RespawnTime; }
    void OnGameReset(AgentController& agent) override;

    /// The day's, or else the settings'.
    const std::vector<int>& GetWallShotCounts() const;

    DESCRIBE(GameController, (WallSmash::BaseWallSmashController))
};

} // namespace Game::DailyWallSmash
