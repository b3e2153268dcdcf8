#pragma once

#include "app/Prelude.h"
#include "framework/analytics/Parameters.h"

// clang-format off
namespace App { class GameInfo; }
namespace App { class AnalyticService; }
// clang-format on

namespace Game {

class AgentManager;

/// Reports the start and the end of a match, and of the challenge that it is part of.
class MatchAnalytics final : public Object {
public:
    void TrackLevelStart(const std::string& modeName) const;
    /// `place` is for modes with more than two sides.
    void TrackLevelEnd(const std::string& modeName, std::optional<int> place) const;

private:
    using Parameters = VornGames::Framework::Analytics::Parameters;

    Parameters WithChallenge(Parameters parameters) const;

    Inject<GameInfo> _gameInfo{this};
    Inject<AgentManager> _agentManager{this};
    Inject<App::AnalyticService> _analyticService{this};
};

} // namespace Game
