#pragma once

#include "engine/animation/clips/AnimatorController.h"
#include "engine/animation/playback/Rig.h"

namespace Engine {

/// One run of a state or of a single clip. Its time is normalised: 1 at the clip's end, and counting on from there.
class Playback {
public:
    using Events = std::vector<const AnimationEvent*>;

    Playback(const AnimatorController::State& state, std::span<const float> parameters, float startTime);
    explicit Playback(const AnimationClip& clip) : _clip(&clip) {}

    /// Null for a single clip.
    const AnimatorController::State* GetState() const { return _state; }
    /// In a blend, the one that weighs most.
    const AnimationClip* GetClip() const { return _blendWeight < 0.5f ? _clip : _blendClip; }
    float GetTime() const { return static_cast<float>(_time); }
    /// Seconds, at the state's speed.
    float GetLength() const;
    /// For a loop: whether it has just passed that point once more.
    bool HasReached(float time) const;

    void Advance(float seconds, std::span<const float> parameters);
    /// The events that a jump ahead passes still happen.
    void JumpTo(float time);
    /// Adds those that it has passed since the last call.
    void TakeEvents(Events& events);
    /// Adds all that a clip which does not loop has left.
    void TakeRemainingEvents(Events& events);

    void UseClips(Rig& rig, Node& root) const;
    void Sample(const Rig& rig, std::span<const std::string> mask, Rig::Pose& pose, Rig::Pose& scratch) const;

private:
    bool IsLooping() const { return _clip && _clip->loop && _clip->length > 0; }
    void ChooseBlend(std::span<const float> parameters);
    void TakeEventsUpTo(double time, Events& events);

    const AnimatorController::State* _state = nullptr;
    const AnimationClip* _clip = nullptr;
    const AnimationClip* _blendClip = nullptr;
    float _blendWeight = 0;

    double _time = 0;
    double _previousTime = 0;
    /// Events before this time have been taken.
    double _eventTime = 0;
};

} // namespace Engine
