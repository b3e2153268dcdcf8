/*
 * Works out the pose and opacity afresh at each paint from one start time and the leaving flag, so
 * there is no per-frame update. OnEnable and Leave each restart that clock.
 */
#include "engine/ui/effects/Entrance.h"

#include "engine/runtime/Time.h"
#include "engine/tween/Ease.h"

namespace Engine {
namespace {

constexpr float LeaveSeconds = 0.15f;
/// It is opaque well before it has settled.
constexpr float FadeRate = 2.5f;

} // namespace

void Entrance::OnEnable() {
    UiComponent::OnEnable();
    _startTime = Time::GetUnscaledTime() + delay;
    _isLeaving = false;
}

float Entrance::Leave() {
    _startTime = Time::GetUnscaledTime();
    _isLeaving = true;
    return LeaveSeconds;
}

void Entrance::Affect(PaintState& state, const Rect&) const {
    const auto elapsed = static_cast<float>(Time::GetUnscaledTime() - _startTime);
    if (!_isLeaving && elapsed >= duration)
        return;
    // Leaving runs from 1 down to 0 and then below, where the clamped alpha stays 0. During the
    // delay progress is negative too, which hides the rectangle until it starts.
    const float progress = _isLeaving ? 1 - elapsed / LeaveSeconds : elapsed / duration;
    const float arrived = Evaluate(_isLeaving ? Ease::OutQuad : Ease::OutBack, progress);
    state.transform = state.transform *
                      Affine2::From(fromOffset * (1 - arrived), 0, Vec2{Math::LerpUnclamped(fromScale, 1.0f, arrived)});
    state.tint.a *= Math::Clamp01(progress * FadeRate);
}

} // namespace Engine
