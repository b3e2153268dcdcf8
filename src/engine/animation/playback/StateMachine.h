#pragma once

#include "engine/animation/playback/Playback.h"

namespace Engine {

/// One layer of a controller as it plays: the current state, and those that are still fading out under it.
class StateMachine {
public:
    StateMachine(const AnimatorController& controller, std::size_t layer, std::span<const float> parameters);

    const AnimatorController::State* FindState(std::string_view name) const { return _layer->states.Find(name); }
    Playback& GetCurrent() { return _entries.back().playback; }
    const Playback& GetCurrent() const { return _entries.back().playback; }

    void Restart(std::span<const float> parameters);
    void Enter(const Playback& playback, float fadeSeconds);
    /// Takes the first transition that is open, if any is.
    bool FollowTransition(std::span<float> parameters, Playback::Events& events);
    void Advance(float seconds, std::span<const float> parameters, Playback::Events& events);

    void UseClips(Rig& rig, Node& root) const;
    /// Plays over `pose`, which holds the layers below.
    void Sample(const Rig& rig, Rig::Pose& pose);

private:
    struct Entry {
        Playback playback;
        float fadeSeconds = 0;
        float age = 0;

        float GetWeight() const { return age >= fadeSeconds ? 1 : age / fadeSeconds; }
    };

    const AnimatorController::Transition* FindOpenTransition(std::span<const float> parameters) const;

    const AnimatorController* _controller;
    const AnimatorController::StateLayer* _layer;
    /// The current state is last.
    std::vector<Entry> _entries;

    // Kept between frames only for their memory.
    Rig::Pose _below;
    Rig::Pose _entering;
    Rig::Pose _scratch;
};

} // namespace Engine
