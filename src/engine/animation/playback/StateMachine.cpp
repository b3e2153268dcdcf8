/*
 * Runs one layer as a stack of playbacks, with the current state on top and the ones it is fading
 * over beneath. `FollowTransition` looks for a way out of the current state and pushes its target
 * through `Enter`. `Advance` moves every entry, drops those that are fully covered and collects
 * events from the current one alone. `Sample` then blends the stack from the bottom up, so the
 * order of entries is also their order of mixing.
 */
#include "engine/animation/playback/StateMachine.h"

namespace Engine {
namespace {

/// Bounds the work when fades keep interrupting each other.
constexpr std::size_t MostStatesAtOnce = 4;

} // namespace

StateMachine::StateMachine(const AnimatorController& controller, std::size_t layer, std::span<const float> parameters)
    : _controller(&controller), _layer(&controller.layers[layer]) {
    // `Enter` removes an entry before going past this size, so the vector does not have to grow
    // while playing.
    _entries.reserve(MostStatesAtOnce);
    Restart(parameters);
}

void StateMachine::Restart(std::span<const float> parameters) {
    // The layer needs at least one state. A fade of 0 discards whatever was playing.
    Enter({_layer->states.begin()->second, parameters, 0}, 0);
}

void StateMachine::Enter(const Playback& playback, float fadeSeconds) {
    // Entries are removed before the new one is copied in, so `playback` must not refer to one of
    // them. When the stack is full the oldest goes, and the next becomes the base.
    if (fadeSeconds <= 0)
        _entries.clear();
    else if (_entries.size() == MostStatesAtOnce)
        _entries.erase(_entries.begin());
    _entries.push_back({playback, fadeSeconds});
}

bool StateMachine::FollowTransition(std::span<float> parameters, Playback::Events& events) {
    const AnimatorController::Transition* transition = FindOpenTransition(parameters);
    if (!transition)
        return false;

    // Only the transition that is taken uses up its triggers. Others stay set for later calls.
    for (const AnimatorController::Condition& condition : transition->conditions) {
        if (_controller->parameters.begin()[static_cast<std::ptrdiff_t>(condition.parameter)].second.isTrigger)
            parameters[condition.parameter] = 0;
    }
    // A state that has run its course owes its events, even when the fade out of it begins early.
    if (transition->at)
        GetCurrent().TakeRemainingEvents(events);
    Enter({*transition->target, parameters, 0}, transition->fade);
    return true;
}

const AnimatorController::Transition* StateMachine::FindOpenTransition(std::span<const float> parameters) const {
    const Playback& current = GetCurrent();
    // Without a point to reach and without conditions, a transition is open at once.
    const auto isOpen = [&](const AnimatorController::Transition& transition) {
        return (!transition.at || current.HasReached(*transition.at)) &&
               std::ranges::all_of(transition.conditions,
                                   [&](const auto& each) { return each.HoldsFor(parameters[each.parameter]); });
    };
    // The layer's transitions come before the state's own, and within each list the first open one
    // wins.
    for (const auto& transition : _layer->transitions) {
        // A flag that stays set must not restart its state every frame.
        if ((transition.hasTrigger || transition.target != current.GetState()) && isOpen(transition))
            return &transition;
    }
    const auto& own = current.GetState()->transitions;
    const auto open = std::ranges::find_if(own, isOpen);
    return open == own.end() ? nullptr : &*open;
}

void StateMachine::Advance(float seconds, std::span<const float> parameters, Playback::Events& events) {
    auto lowestSeen = _entries.begin();
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        entry->playback.Advance(seconds, parameters);
        entry->age += seconds;
        // An entry at full weight hides all below it, so the last such entry becomes the new
        // bottom. With a fade of 0.5 seconds, an age of 0.25 weighs 0.5.
        if (entry->GetWeight() >= 1)
            lowestSeen = entry;
    }
    _entries.erase(_entries.begin(), lowestSeen);
    GetCurrent().TakeEvents(events);
}

void StateMachine::UseClips(Rig& rig, Node& root) const {
    for (const Entry& entry : _entries)
        entry.playback.UseClips(rig, root);
}

void StateMachine::Sample(const Rig& rig, Rig::Pose& pose) {
    // Each state must play over the layers below, not over the state it replaces, so the incoming
    // pose is kept before it is overwritten.
    _below = pose;
    // The bottom entry counts in full, whatever its own weight. Two more above it at 0.5 each
    // leave shares of 0.25, 0.25 and 0.5.
    _entries.front().playback.Sample(rig, _layer->mask, pose, _scratch);
    for (const Entry& entry : std::span{_entries}.subspan(1)) {
        _entering = _below;
        entry.playback.Sample(rig, _layer->mask, _entering, _scratch);
        rig.Blend(pose, _entering, entry.GetWeight());
    }
}

} // namespace Engine
