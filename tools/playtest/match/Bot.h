#pragma once

#include "match/agents/AgentController.h"
#include "playtest/match/BallSight.h"

namespace Playtest {

/// Plays the player's agent with one finger, and with a person's reactions and errors of timing. It knows nothing of
/// modes: it keeps near the spot where it was put, serves when asked to, and returns the ball that is after it.
class Bot {
public:
    /// From 0, clumsy, to 1, expert. One that never returns the ball only serves, and otherwise stands still.
    Bot(float skill, std::uint64_t seed, bool returnsBall = true);
    /// Takes its finger off the screen.
    ~Bot();

    /// Before each frame.
    void Act(Game::AgentController& agent);

private:
    void TimeServe(const Game::AgentController& agent);
    bool IsTimeToSwing(const Game::AgentController& agent);
    Vec2 ChooseFlick(const Game::AgentController& agent);
    void Steer(const Game::AgentController& agent);

    void BeginStroke(Vec2 flick);
    void Lift();
    /// Seconds by which its next stroke is off.
    float DrawTimingError();

    float _skill;
    bool _returnsBall;
    Random _random;
    BallSight _sight;

    /// Where its finger is, while that is down.
    std::optional<Vec2> _finger;
    Vec2 _stickCenter;
    bool _isLifting = false;

    float _timingError = 0;
    std::optional<float> _secondsUntilServe;
    /// From its spawn point to where it means to stand.
    Vec3 _stance;
};

} // namespace Playtest
