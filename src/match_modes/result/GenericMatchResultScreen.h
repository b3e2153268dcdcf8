#pragma once

#include "match_modes/result/BaseMatchResultScreen.h"

namespace Game {

/// The result of any other match, with the player alone.
class GenericMatchResultScreen final : public BaseMatchResultScreen {
    void ShowRows(const RewardInfos& playerRewards) override {
        ShowRow(*_playerResultController, *_agentManager->Current, playerRewards);
    }

    bool ShouldShowTip() const override { return HasResult(GameResult::Lose); }

    Ref<PlayerResultController> _playerResultController;

    DESCRIBE(GenericMatchResultScreen, (BaseMatchResultScreen), _playerResultController)
};

} // namespace Game
