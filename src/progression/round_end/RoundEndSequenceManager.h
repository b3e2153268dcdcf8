#pragma once

#include "progression/round_end/IRoundEnd.h"
#include "progression/round_end/RoundEndDatabase.h"

namespace App {
class RoutineRunner;
} // namespace App

namespace Main {

/// Walks the player through the steps that follow a match, one at a time and each to its end, in the order that the
/// database gives for the way the match was started. Features register their steps; the menu plays the sequence.
class RoundEndSequenceManager : public Object, public IInjectionReady {
public:
    void OnReady() override;

    /// Replaces whatever was registered under that uid.
    void Register(const std::string& uid, Ref<IRoundEnd> roundEnd);

    /// Starts the sequence of the way that match was started, and returns. `onComplete` runs after its last step; a
    /// step that fails is logged and the sequence goes on with the next. Only a trigger without a state in the database
    /// stops it.
    void Play(MatchOutcome outcome, std::function<void()> onComplete);
    Routine Run(MatchOutcome outcome, std::function<void()> onComplete);

private:
    Inject<RoutineRunner> _routineRunner{this};
    Inject<const RoundEndDatabase> _roundEndDatabase{this};

    std::unordered_map<std::string, Ref<IRoundEnd>> _roundEnds;
    std::unordered_map<GameModeTrigger, const RoundEndState*> _roundEndStates;
};

} // namespace Main
