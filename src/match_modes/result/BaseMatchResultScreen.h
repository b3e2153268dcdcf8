#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "match/agents/AgentManager.h"
#include "match/modes/MatchScreens.h"
#include "match_modes/result/LeagueProgressView.h"
#include "match_modes/result/MatchResult3dBackground.h"
#include "match_modes/result/PlayerResultController.h"
#include "progression/leagues/LeagueSave.h"
#include "rewards/granting/RewardProcessor.h"

namespace Game {

/// Shows what a match came to: the rewards that its end granted, and the league bar moving by the experience among
/// them. Open it with `OpenAsync`.
///
/// The league bar only shows the experience that was won: it is the menu that adds it to the league's save.
class BaseMatchResultScreen : public UIScreen, public IMatchStepScreen {
public:
    void OnDestroy() override;

protected:
    virtual void ShowRows(const RewardInfos& playerRewards) = 0;
    virtual bool ShouldShowTip() const = 0;

    bool HasPlayerWon() const { return HasResult(GameResult::Win); }
    bool HasResult(GameResult result) const { return _gameInfo->Outcome && _gameInfo->Outcome->Result == result; }
    /// What the opponent would have got for its side of the result: drawn to be shown, never granted.
    RewardInfos DrawOpponentRewards() const;
    void ShowRow(PlayerResultController& row, const AgentController& agent, const RewardInfos& rewards) const;

    Inject<GameInfo> _gameInfo{this};
    Inject<AgentManager> _agentManager{this};

private:
    void OnCreated() override;
    Task<> OnOpenedAsync() override;
    Task<> ShowLeagueProgress(int newXp);
    Task<> DoLeagueProgressAnim(int newXp);
    void PromoteIfEarned(int points) const;
    void Continue();

    Main::LeagueData::Standing GetStanding() const { return _leagueData->GetRank(_leagueSave->GetRankIndex()); }

    Inject<UIFrame> _uiFrame{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<Main::LeagueSave> _leagueSave{this};
    Inject<const Main::LeagueData> _leagueData{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};

    Prefab<MatchResult3dBackground> _backgroundTemplate;
    float _timeToShowButton = 1;
    Ref<Button> _continueButton;
    const AudioData* _musicSfx = nullptr;
    Ref<LeagueProgressView> _leagueBlock;
    Ref<Node> _tipBubble;

    Ref<MatchResult3dBackground> _background;
    bool _hasCompleted = false;

    DESCRIBE(BaseMatchResultScreen, (UIScreen), _backgroundTemplate, _timeToShowButton, _continueButton, _musicSfx,
             _leagueBlock, _tipBubble)
};

} // namespace Game
