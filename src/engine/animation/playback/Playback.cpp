/*
 * Keeps the time of one running state or clip, and derives its clips, events and pose from it.
 * `Advance` first chooses the clips to blend, because their mixed length decides what share of a
 * round the seconds are worth. Events have a time mark of their own, which moves only when they
 * are taken or on a jump back, so several steps can pass before somebody collects them.
 */
#include "engine/animation/playback/Playback.h"

#include <limits>

namespace Engine {

Playback::Playback(const AnimatorController::State& state, std::span<const float> parameters, float startTime)
    : _state(&state), _clip(state.clip), _time(startTime), _previousTime(startTime), _eventTime(startTime) {
    ChooseBlend(parameters);
}

float Playback::GetLength() const {
    if (!_clip)
        return 0;
    // Clips of 1 and 2 seconds at weight 0.25 last 1.25 seconds, or 0.625 at speed 2.
    const float length = _blendClip ? Math::Lerp(_clip->length, _blendClip->length, _blendWeight) : _clip->length;
    return _state && length > 0 ? length / _state->speed : length;
}

bool Playback::HasReached(float time) const {
    // In a loop the floor rises only in the step that passes the point. For 0.25, going from 1.2
    // to 1.3 takes it from 0 to 1. Without a loop the answer stays true once reached.
    return _time >= time && (!IsLooping() || std::floor(_time - time) > std::floor(_previousTime - time));
}

void Playback::Advance(float seconds, std::span<const float> parameters) {
    ChooseBlend(parameters);
    const float length = GetLength();
    _previousTime = _time;
    // With nothing to play, the first step already counts as the end, so transitions that wait for
    // it can open.
    _time = length > 0 ? _time + double{seconds} / length : std::max(_time, 1.0);
}

void Playback::JumpTo(float time) {
    // Going back makes the events from there on due again. Going ahead leaves the mark, so those
    // in between are still owed.
    if (time < _time)
        _eventTime = time;
    _time = time;
}

void Playback::ChooseBlend(std::span<const float> parameters) {
    if (!_state || _state->blend.empty())
        return;
    const auto& points = _state->blend;
    // Raising the value to the first point means `above` is never the first, so there is always a
    // point before it. Between points at 0 and 4, a value of 1 gives weight 0.25.
    const float value = std::max(parameters[_state->blendParameter], points.front().at);
    const auto above = std::ranges::upper_bound(points, value, {}, &AnimatorController::BlendPoint::at);
    const auto below = std::prev(above);
    _clip = below->clip;
    _blendWeight = above == points.end() ? 0 : Math::InverseLerp(below->at, above->at, value);
    _blendClip = _blendWeight > 0 ? above->clip : nullptr;
}

void Playback::TakeEvents(Events& events) {
    TakeEventsUpTo(_time, events);
}

void Playback::TakeRemainingEvents(Events& events) {
    TakeEventsUpTo(IsLooping() ? _time : std::max(_time, 1.0), events);
}

void Playback::TakeEventsUpTo(double time, Events& events) {
    // Both ends of the range below are inclusive, so the next one starts at the smallest step
    // after `time`, and an event exactly on it is not taken twice.
    const double from = std::exchange(_eventTime, std::nextafter(time, std::numeric_limits<double>::max()));
    const AnimationClip* clip = GetClip();
    if (!clip || clip->events.empty())
        return;

    // An event at the very end of one round falls on the start of the next.
    const int firstRound = IsLooping() ? std::max(0, static_cast<int>(from) - 1) : 0;
    const int lastRound = IsLooping() ? static_cast<int>(time) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const AnimationEvent& event : clip->events) {
            // In a clip of 2 seconds an event at 0.5 is due at 0.25, 1.25 and so on. Without a
            // length, events are due at 1.
            const double due = round + (clip->length > 0 ? double{event.time} / clip->length : 1);
            if (from <= due && due <= time)
                events.push_back(&event);
        }
    }
}

void Playback::UseClips(Rig& rig, Node& root) const {
    for (const AnimationClip* clip : {_clip, _blendClip}) {
        if (clip)
            rig.Use(*clip, root);
    }
}

void Playback::Sample(const Rig& rig, std::span<const std::string> mask, Rig::Pose& pose, Rig::Pose& scratch) const {
    const auto share = static_cast<float>(IsLooping() ? _time - std::floor(_time) : std::min(_time, 1.0));
    if (_blendClip) {
        // Both clips start from the same pose, because a clip leaves properties it has no channel
        // for as they were. `scratch` must not be `pose` itself.
        scratch = pose;
        rig.Sample(*_blendClip, share * _blendClip->length, mask, scratch);
    }
    if (_clip)
        rig.Sample(*_clip, share * _clip->length, mask, pose);
    if (_blendClip)
        rig.Blend(pose, scratch, _blendWeight);
}

} // namespace Engine
