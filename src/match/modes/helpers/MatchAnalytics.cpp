/*
 * Gathers analytics parameters from the agents, the counters and the game info, and sends them as
 * level events under the mode's name. A match whose trigger is Challenges sends a second event,
 * built from the same parameters with the challenge's own added. The figures are read at the
 * moment of the call, so the end has to be tracked while the counters still hold the match's
 * totals.
 */
#include "match/modes/helpers/MatchAnalytics.h"

#include "app/analytics/AnalyticService.h"
#include "app/shell/state/GameInfo.h"
#include "match/abilities/PlayerAbilityCounter.h"
#include "match/agents/AgentManager.h"
#include "match/tracking/PlayerDeflectCounter.h"
#include "match/tracking/PlayerServeCounter.h"

namespace Game {

namespace {

template <class Counter>
void AddCounts(const Ref<Counter>& counter, VornGames::Framework::Analytics::Parameters& parameters) {
    // An unbound counter adds no keys at all, so its figures are absent from the event rather than
    // sent as zero.
    if (counter)
        counter->AddToParameters(parameters);
}

} // namespace

void MatchAnalytics::TrackLevelStart(const std::string& modeName) const {
    Parameters parameters;
    _agentManager->AddToParameters(parameters);
    _analyticService->TrackLevelStart(modeName, parameters);
    if (_gameInfo->GameModeTrigger == GameModeTrigger::Challenges)
        _analyticService->TrackChallengesStart(_gameInfo->StartEventKey, WithChallenge(parameters));
}

void MatchAnalytics::TrackLevelEnd(const std::string& modeName, GameResult result, std::optional<int> place) const {
    Parameters parameters;
    parameters["result"] = EnumName(result);
    // Without a place the key is left out.
    if (place)
        parameters["result_place"] = *place;
    _agentManager->AddToParameters(parameters);
    AddCounts(_deflectCounter, parameters);
    AddCounts(_serveCounter, parameters);
    AddCounts(_abilityCounter, parameters);
    _analyticService->TrackLevelEnd(modeName, parameters);
    if (_gameInfo->GameModeTrigger == GameModeTrigger::Challenges)
        _analyticService->TrackChallengesEnd(_gameInfo->StartEventKey, WithChallenge(parameters));
}

// Works on its own copy, so the caller's parameters stay as they were sent with the level event.
MatchAnalytics::Parameters MatchAnalytics::WithChallenge(Parameters parameters) const {
    parameters[_gameInfo->IdKey] = _gameInfo->Id;
    parameters[GameInfo::PlayCountKey] = _gameInfo->PlayCount;
    parameters[GameInfo::CurrentMatchKey] = _gameInfo->CurrentMatch;
    return parameters;
}

} // namespace Game
