#pragma once

#include "match_modes/result/BaseMatchResultScreen.h"

namespace Game {

/// The result of a duel, with the player and the opponent side by side.
class MatchResultScreen final : public BaseMatchResultScreen {
    void ShowRows(const RewardInfos& playerRewards) override {
        const RewardInfos opponentRewards = DrawOpponentRewards();
        ShowRow(*_playerResultControllers.at(0), *_agentManager->Current, playerRewards);
        ShowRow(*_playerResultControllers.at(1), _agentManager->GetDuelOpponent(), opponentRewards);
    }

    bool ShouldShowTip() const override {
        return _gameInfo->GameModeTrigger == GameModeTrigger::Challenges && HasResult(GameResult::Lose);
    }

    /// The player's, then the opponent's.
    std::vector<Ref<PlayerResultController>> _playerResultControllers;

    DESCRIBE(MatchResultScreen, (BaseMatchResultScreen), _playerResultControllers)
};

} // namespace Game
