/*
 * Fills the result screen in a fixed order: wait for the match's data, build the background, let
 * the derived class show its rows, then run the league bar on its own. The continue button stays
 * hidden until that bar is done or cannot be seen, and only the first click on it completes the
 * screen.
 */
#include "match_modes/result/BaseMatchResultScreen.h"

#include "match_modes/result/LeagueUpScreen.h"
#include "world/tours/TourData.h"

namespace Game {

void BaseMatchResultScreen::OnCreated() {
    _continueButton->OnClick.Subscribe(this, &BaseMatchResultScreen::Continue);
}

// Covers a screen that is destroyed without Continue having been clicked.
void BaseMatchResultScreen::OnDestroy() {
    _musicSfx->Stop();
}

Task<> BaseMatchResultScreen::OnOpenedAsync() {
    _hasCompleted = false;
    _continueButton->GetNode().SetActive(false);
    // The injected objects may not be there yet when the screen opens, and everything below reads
    // them.
    co_await Wait::Until([this] { return _gameInfo && _agentManager; });
    if (!_gameInfo->Outcome)
        throw std::logic_error{"The match's outcome should be set"};

    _musicSfx->Play();
    _leagueBlock->GetNode().SetActive(_gameInfo->GameModeTrigger == GameModeTrigger::Campaign);
    _tipBubble->SetActive(ShouldShowTip());
    // Has to exist before ShowRows, because ShowRow places its characters on it.
    _background = _backgroundTemplate.Instantiate();
    _background->ShowMood(HasPlayerWon());

    const RewardInfos& rewards = _gameInfo->Outcome->Rewards;
    ShowRows(rewards);
    // Not awaited, since the screen does not appear until this task has ended.
    ShowLeagueProgress(GetCurrencyAmount(rewards, _currencyDatabase->Xp())).Forget();
}

RewardInfos BaseMatchResultScreen::DrawOpponentRewards() const {
    // The tables are crossed on purpose: when the player has won, the opponent is given the
    // loser's rewards.
    const auto& rewards = HasPlayerWon() ? _gameInfo->LoseRewards : _gameInfo->WinRewards;
    return _rewardProcessor->ProcessRewardData(Main::ToRewardData(rewards), "should_not_be_tracked", true);
}

void BaseMatchResultScreen::ShowRow(PlayerResultController& row, const AgentController& agent,
                                    const RewardInfos& rewards) const {
    const bool isPlayer = &agent == _agentManager->Current.Get();
    // True for the player after a win and for the opponent otherwise: with no win, false == false
    // makes the opponent the winner.
    const bool isWinner = isPlayer == HasPlayerWon();
    row.Setup({agent.AgentInfo, isWinner, GetStanding(), rewards});

    const std::size_t stand = isPlayer ? CharacterStage::PlayerStand : CharacterStage::OpponentStand;
    _background->ShowCharacter(stand, agent.AgentInfo, isWinner).Forget();
}

Task<> BaseMatchResultScreen::ShowLeagueProgress(int newXp) {
    _leagueBlock->ShowLeagueRank(GetStanding(), _leagueSave->GetPoints(), _leagueSave->GetHighestPoints());
    if (newXp == 0)
        co_await Wait::Seconds(_timeToShowButton);
    else
        co_await DoLeagueProgressAnim(newXp);
    // Harmless when DoLeagueProgressAnim has already shown the button after its timeout.
    _continueButton->GetNode().SetActive(true);
}

Task<> BaseMatchResultScreen::DoLeagueProgressAnim(int newXp) {
    // A hidden block never gives its cue, and nobody should wait for a bar that they cannot see.
    if (!co_await _leagueBlock->WaitForStart(_timeToShowButton))
        _continueButton->GetNode().SetActive(true);
    co_await _leagueBlock->AddPoints(newXp);
    // The save does not hold the new experience yet, so it is added here. With 90 points saved and
    // 20 won, 110 is held against the threshold.
    PromoteIfEarned(_leagueSave->GetPoints() + newXp);
}

void BaseMatchResultScreen::PromoteIfEarned(int points) const {
    const Main::LeagueData::Standing current = GetStanding();
    const Main::LeagueData::Standing next = _leagueData->GetNextRank(_leagueSave->GetRankIndex());
    // Reaching the threshold exactly is enough. Getting the same rank back as the next one means
    // there is nowhere to rise to.
    if (points < current.rank->UpThreshold || next.rank == current.rank)
        return;

    _uiFrame->Open<LeagueUpScreen>(next);
    // Redraws the block with the new rank's thresholds, since the bar was filled against the old
    // ones.
    _leagueBlock->ShowLeagueRank(next, points, _leagueSave->GetHighestPoints());
}

void BaseMatchResultScreen::Continue() {
    // Marks the screen as completed and tests the old value in one step, so that a double click
    // raises OnComplete once.
    if (std::exchange(_hasCompleted, true))
        return;
    _musicSfx->Stop();
    OnComplete.Raise();
}

} // namespace Game
