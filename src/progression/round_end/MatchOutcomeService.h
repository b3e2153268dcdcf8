#pragma once

#include "progression/round_end/IChallengeResults.h"
#include "progression/round_end/IWinStreakResults.h"

// clang-format off
namespace App { class GameInfo; class PlayerSave; }
namespace VornGames::EventSystem { class IEventBus; }
namespace Core { class SaveManager; }
namespace Rewards { class RewardProcessor; }
// clang-format on

namespace Main {

/// Settles a match as it ends, before its end is shown: grants what the result is worth, tells the missions, counts the
/// match, and keeps the outcome for the screens (in `GameInfo`) and for the menu (pending in the player's save). All of
/// that goes to the disk in one commit, so that a launch after a kill finds all of it or none; the menu takes the
/// outcome in once, and never grants it again.
class MatchOutcomeService : public Object {
public:
    /// The source that the match's rewards are granted from.
    static constexpr const char* Placement = "level_end";

    /// Once a match, at its end: the rewards of `GameInfo` for that result are drawn and granted, the missions count
    /// the match's end, a challenge's match is settled with its challenge, and a running streak event counts it.
    const MatchOutcome& Conclude(GameResult result);
    /// The outcome that the menu is to take in: this run's match, or one that an earlier run left pending. The save
    /// holds none after this, so that it is taken in once.
    std::optional<MatchOutcome> TakePending();

private:
    RewardInfos Grant(GameResult result) const;
    void Commit() const;

    Inject<GameInfo> _gameInfo{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<Core::SaveManager> _saveManager{this};
    Inject<IChallengeResults> _challengeResults{this, WhileBound};
    Inject<IWinStreakResults> _streakResults{this, WhileBound};
    Inject<VornGames::EventSystem::IEventBus> _eventBus{this};
};

} // namespace Main
