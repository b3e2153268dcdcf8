/*
 * Plays the steps that follow a match as one coroutine, which `Play` starts and `Run` carries out.
 * The order comes from the database, indexed by trigger in `OnReady`, and the implementations from
 * `Register`. Each step is looked up only when its turn comes, so one registered during the
 * sequence can still take part.
 */
#include "progression/round_end/RoundEndSequenceManager.h"

#include "app/shell/sequencing/RoutineRunner.h"

namespace Main {

void RoundEndSequenceManager::OnReady() {
    // The map keeps pointers into the database's list, which must stay in place. Of two states
    // with the same trigger, the later one wins.
    for (const RoundEndState& state : _roundEndDatabase->RoundEndStates)
        _roundEndStates[state.GameModeTrigger] = &state;
}

void RoundEndSequenceManager::Register(const std::string& uid, Ref<IRoundEnd> roundEnd) {
    _roundEnds.insert_or_assign(uid, std::move(roundEnd));
}

void RoundEndSequenceManager::Play(MatchOutcome outcome, std::function<void()> onComplete) {
    _routineRunner->StartRoutine(Run(std::move(outcome), std::move(onComplete)));
}

Routine RoundEndSequenceManager::Run(MatchOutcome outcome, std::function<void()> onComplete) {
    const std::optional<GameModeTrigger> trigger = outcome.Trigger;
    if (!trigger) {
        Log::Warning("Game was started from scene directly and no mode trigger was provided");
    } else {
        const auto state = _roundEndStates.find(*trigger);
        // Thrown outside the steps' try block, so `onComplete` does not run in this case.
        if (state == _roundEndStates.end())
            throw std::logic_error{fmt::format("Round end state was not created for {}.", EnumName(*trigger))};
        // A copy, since a step may register or replace others while it runs.
        const std::vector<const RoundEndType*> pending = state->second->RoundEndTypes;
        for (const RoundEndType* type : pending) {
            const auto step = _roundEnds.find(type->Uid);
            if (step == _roundEnds.end() || !step->second)
                continue;
            // One feature's broken step must not keep the player from the menu, nor the others from their steps.
            try {
                co_await step->second->Run(outcome);
            } catch (const std::exception& error) {
                Log::Error("The round end step '{}' failed and is skipped: {}", type->Id, error.what());
            }
        }
    }
    // Also reached when there is no trigger.
    if (onComplete)
        onComplete();
}

} // namespace Main
