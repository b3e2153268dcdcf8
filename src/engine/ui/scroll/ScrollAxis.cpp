/*
 * Moves a single position along an axis from 0 to a range. While a finger holds it, Drag sets the
 * position and Step only measures the speed; once let go, Step springs back from beyond an end or
 * coasts within the range. The pull without resistance is kept apart from the position shown, and
 * Resist and PullFor convert between the two.
 */
#include "engine/ui/scroll/ScrollAxis.h"

#include "engine/base/Math.h"

namespace Engine {
namespace {

/// Per second: coasting content travels its speed divided by this.
constexpr float Friction = 2.6f;
constexpr float SpringFrequency = 16;
constexpr float FingerSmoothing = 24;
constexpr float RestSpeed = 12;
constexpr float RestDistance = 0.25f;
constexpr float Give = 0.5f;

/// How far the content shows beyond its end for a pull of that length: never a whole viewport.
float Resist(float pull, float viewport) {
    // In a viewport of 1000, a pull of 500 shows 200: 250000 / 1250.
    return pull * Give * viewport / (std::abs(pull) * Give + viewport);
}

// The inverse of Resist: 200 in a viewport of 1000 gives back 500. The lower bound of 1 keeps the
// divisor positive when the overshoot reaches the viewport.
float PullFor(float overshoot, float viewport) {
    return overshoot * viewport / (Give * std::max(viewport - std::abs(overshoot), 1.0f));
}

} // namespace

void ScrollAxis::SetLengths(float content, float viewport) {
    // Read before the range changes, because being at rest depends on it. Content in motion is not
    // clamped here, so Step can spring it back.
    const bool wasAtRest = IsAtRest();
    _viewport = std::max(viewport, 1.0f);
    _range = std::max(content - viewport, 0.0f);
    if (wasAtRest)
        _position = Clamp(_position);
}

void ScrollAxis::JumpTo(float position) {
    _position = _pulledTo = _positionAtLastStep = Clamp(position);
    _velocity = 0;
}

void ScrollAxis::Grab() {
    _isHeld = true;
    _velocity = 0;
    _positionAtLastStep = _position;
    // Restores the pull that belongs to the present overshoot, so that content caught while
    // springing back does not jump at the first drag.
    _pulledTo = Clamp(_position) + PullFor(GetOvershoot(), _viewport);
}

void ScrollAxis::Drag(float distance, bool elastic) {
    // Without elasticity the pull itself is clamped, so the content answers at once when the
    // finger turns back.
    _pulledTo = elastic ? _pulledTo + distance : Clamp(_pulledTo + distance);
    _position = Clamp(_pulledTo) + Resist(_pulledTo - Clamp(_pulledTo), _viewport);
}

void ScrollAxis::Nudge(float distance) {
    // Coasting covers velocity / Friction, so the target is where it would have stopped plus the
    // distance. From rest, 220 units give a speed of 572.
    _velocity = (Clamp(_position + _velocity / Friction + distance) - _position) * Friction;
}

void ScrollAxis::Step(float seconds, bool elastic) {
    if (seconds <= 0)
        return;
    if (_isHeld)
        TrackFinger(seconds);
    else if (GetOvershoot() != 0)
        SpringBack(seconds);
    else
        Coast(seconds);

    if (!elastic && GetOvershoot() != 0)
        JumpTo(_position);
}

float ScrollAxis::Clamp(float position) const {
    return std::clamp(position, 0.0f, _range);
}

void ScrollAxis::TrackFinger(float seconds) {
    const float speed = (_position - _positionAtLastStep) / seconds;
    // The exponential weight makes the smoothing independent of the frame rate. A finger that lies
    // still brings the speed down towards zero, so letting go then does not fling the content.
    _velocity = Math::Lerp(_velocity, speed, 1 - std::exp(-FingerSmoothing * seconds));
    _positionAtLastStep = _position;
}

void ScrollAxis::SpringBack(float seconds) {
    // A critically damped spring, solved exactly so that a long frame cannot make it unstable.
    const float end = Clamp(_position);
    const float overshoot = _position - end;
    const float drive = (_velocity + SpringFrequency * overshoot) * seconds;
    const float decay = std::exp(-SpringFrequency * seconds);
    _position = end + (overshoot + drive) * decay;
    _velocity = (_velocity - SpringFrequency * drive) * decay;
    // Both must be small: content that is passing the end at speed is near it too.
    if (std::abs(_position - end) < RestDistance && std::abs(_velocity) < RestSpeed)
        JumpTo(end);
}

void ScrollAxis::Coast(float seconds) {
    const float decay = std::exp(-Friction * seconds);
    _position += _velocity * (1 - decay) / Friction;
    _velocity *= decay;
    if (std::abs(_velocity) < RestSpeed)
        _velocity = 0;
}

} // namespace Engine
