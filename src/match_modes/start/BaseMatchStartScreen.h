#pragma once

#include "app/economy/CurrencyDatabase.h"
#include "app/shell/state/GameInfo.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "match/modes/MatchScreens.h"

namespace Game {

/// Introduces a match for a few seconds, with its tour's logo and what there is to win.
class BaseMatchStartScreen : public UIScreen, public IMatchStepScreen {
protected:
    void OnOpened() final;
    virtual void ShowMatch() = 0;

    bool IsCampaign() const { return _gameInfo->GameModeTrigger == GameModeTrigger::Campaign; }

private:
    void ShowRewards() const;
    Task<> CompleteInTime();

    Inject<GameInfo> _gameInfo{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};

    /// Seconds of game time.
    float _animTime = 0;
    Ref<Image> _tourLogo;
    Ref<Node> _rewardPanel;
    Ref<Label> _trophyRewardText;
    Ref<Label> _goldRewardText;

    DESCRIBE(BaseMatchStartScreen, (UIScreen), _animTime, _tourLogo, _rewardPanel, _trophyRewardText, _goldRewardText)
};

} // namespace Game
