#include "progression/round_end/MatchOutcomeService.h"

#include "app/events/IEventBus.h"
#include "app/events/MissionEvents.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/state/GameInfo.h"
#include "core/save/SaveManager.h"
#include "rewards/granting/RewardProcessor.h"
#include "world/tours/TourData.h"

namespace Main {

const MatchOutcome& MatchOutcomeService::Conclude(GameResult result) {
    const bool forChallenge = _gameInfo->GameModeTrigger == GameModeTrigger::Challenges;
    _gameInfo->Outcome = MatchOutcome{.Result = result,
                                      .Rewards = Grant(result),
                                      .Trigger = _gameInfo->GameModeTrigger,
                                      .ChallengeSaveId = forChallenge ? _playerSave->GetCurrentChallengeId() : ""};
    // The missions' counts and the play count belong to the same commit as the rewards.
    _eventBus->Publish(App::MissionEvents::GameCompletedMissionEvent{result});
    _playerSave->IncrementPlayCount();
    if (_challengeResults && !_gameInfo->Outcome->ChallengeSaveId.empty())
        _challengeResults->RecordResult(*_gameInfo->Outcome);
    if (_streakResults)
        _streakResults->RecordResult(*_gameInfo->Outcome);
    _playerSave->SetPendingGameResult(result);
    Commit();
    return *_gameInfo->Outcome;
}

RewardInfos MatchOutcomeService::Grant(GameResult result) const {
    const auto& rewards = result == GameResult::Win ? _gameInfo->WinRewards : _gameInfo->LoseRewards;
    return _rewardProcessor->ProcessRewardData(ToRewardData(rewards), Placement);
}

// A failed commit keeps its changes in memory for the next; the player is told when the disk is full.
void MatchOutcomeService::Commit() const {
    try {
        _saveManager->Save();
    } catch (const std::exception& error) {
        Log::Warning("[Match] The match's rewards wait for the next commit of the saves: {}", error.what());
    }
}

std::optional<MatchOutcome> MatchOutcomeService::TakePending() {
    if (!_gameInfo->Outcome) {
        // The game stopped after a match and before the menu saw its end: what it gave is in the balances already.
        if (const std::optional<GameResult> result = _playerSave->GetPendingGameResult()) {
            _gameInfo->Outcome = MatchOutcome{.Result = *result, .Trigger = _playerSave->GetGameModeTrigger()};
            _gameInfo->GameModeTrigger = _gameInfo->Outcome->Trigger;
        }
    }
    _playerSave->SetPendingGameResult(std::nullopt);
    return _gameInfo->Outcome;
}

} // namespace Main
