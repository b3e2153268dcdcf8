#pragma once

#include "match/agents/AgentManager.h"
#include "match/balls/BallManager.h"

#include <chrono>
#include <optional>

namespace Playtest {

/// Watches matches, and sums up how they went.
class FeelReport : public Object {
public:
    /// The one whose scene has just come up.
    void BeginMatch();
    /// Throws `Failure` for a ball that stays outside the arena.
    void WatchFrame();
    void EndMatch();

    /// One line of JSON.
    Json Summarize() const;

private:
    void WatchBall(Game::BallController& ball);

    Ref<Game::BallManager> _balls;
    /// From the start screen on, as the player's clock has it.
    double _matchStart = 0;
    double _lastTimeInside = 0;

    /// What the matches took this machine, to set against `_matchSeconds`.
    std::chrono::steady_clock::time_point _wallClockStart;
    double _wallSeconds = 0;

    int _wins = 0;
    /// The matches that followed a win, and those that followed a loss, and how many of each were won: whether one
    /// result tells on the next. Those after two losses in a row are among those after a loss.
    struct Tally {
        int matches = 0;
        int wins = 0;
    };
    Tally _afterWin;
    Tally _afterLoss;
    Tally _afterTwoLosses;
    std::optional<bool> _wonLast;
    int _lossesInARow = 0;
    std::vector<double> _matchSeconds;
    /// Of each rally, with its serve.
    std::vector<int> _strikes;
    std::map<Game::ShotType, int> _playerShots;
    int _playerSmashes = 0;
};

} // namespace Playtest
