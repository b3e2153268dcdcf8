#pragma once

#include "app/Prelude.h"
#include "app/shell/state/GameResult.h"
#include "framework/analytics/Parameters.h"

// clang-format off
namespace App { class GameInfo; }
namespace App { class AnalyticService; }
namespace Combat { class PlayerAbilityCounter; }
// clang-format on

namespace Game {

class AgentManager;
class PlayerDeflectCounter;
class PlayerServeCounter;

/// Reports the start and the end of a match, and of the challenge that it is part of.
class MatchAnalytics final : public Object {
public:
    void TrackLevelStart(const std::string& modeName) const;
    /// `place` is for modes with more than two sides.
    void TrackLevelEnd(const std::string& modeName, App::GameResult result, std::optional<int> place) const;

private:
    using Parameters = VornGames::Framework::Analytics::Parameters;

    Parameters WithChallenge(Parameters parameters) const;

    Inject<GameInfo> _gameInfo{this};
    Inject<AgentManager> _agentManager{this};
    Inject<App::AnalyticService> _analyticService{this};
    /// A mode binds only the counters that it has a use for.
    Inject<PlayerDeflectCounter> _deflectCounter{this, WhileBound};
    Inject<PlayerServeCounter> _serveCounter{this, WhileBound};
    Inject<Combat::PlayerAbilityCounter> _abilityCounter{this, WhileBound};
};

} // namespace Game
