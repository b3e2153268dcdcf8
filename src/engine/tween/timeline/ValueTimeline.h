#pragma once

#include "engine/tween/timeline/Timeline.h"

#include <optional>

namespace Engine {

/// Changes one value. It is cut into legs of equal length that are each eased: one for an ordinary tween, several for
/// a punch or a shake.
///
/// `read()` gives the value to start from, when the time has come; `show(from, leg, progress)` shows a moment of a
/// leg. Both are kept in the timeline itself, so that starting a tween allocates nothing but the timeline.
template <class Read, class Show>
class ValueTimeline final : public Timeline {
public:
    ValueTimeline(Owner target, float seconds, int legs, Read read, Show show)
        : Timeline(std::move(target)),
          _seconds(std::max(seconds, 0.0f)),
          _legs(legs),
          _read(std::move(read)),
          _show(std::move(show)) {}

protected:
    double GetLoopSeconds() const override { return _seconds; }
    void Begin() override { _from.emplace(_read()); }

    void PoseLoop(double time) override {
        const auto along = static_cast<float>((_seconds > 0 ? time / _seconds : 1) * _legs);
        const int leg = std::min(static_cast<int>(along), _legs - 1);
        _show(*_from, leg, Evaluate(ease, along - static_cast<float>(leg), overshoot));
    }

    void RewindLoop() override { _show(*_from, 0, 0); }

private:
    float _seconds;
    int _legs;
    Read _read;
    Show _show;
    std::optional<std::remove_cvref_t<std::invoke_result_t<Read&>>> _from;
};

} // namespace Engine
