#pragma once

#include "engine/tween/timeline/Timeline.h"

#include <functional>

namespace Engine {

/// Changes one value. It is cut into legs of equal length that are each eased: one for an ordinary tween, several for
/// a punch or a shake.
class ValueTimeline : public Timeline {
public:
    using Show = std::function<void(int leg, float progress)>;
    /// Reads the value to start from, when the time has come.
    using Prepare = std::function<Show()>;

    ValueTimeline(Owner target, float seconds, int legs, Prepare prepare)
        : Timeline(std::move(target)), _seconds(std::max(seconds, 0.0f)), _legs(legs), _prepare(std::move(prepare)) {}

protected:
    double GetLoopSeconds() const override { return _seconds; }
    void Begin() override { _show = _prepare(); }

    void PoseLoop(double time) override {
        const auto along = static_cast<float>((_seconds > 0 ? time / _seconds : 1) * _legs);
        const int leg = std::min(static_cast<int>(along), _legs - 1);
        _show(leg, Evaluate(ease, along - static_cast<float>(leg), overshoot));
    }

    void RewindLoop() override { _show(0, 0); }

private:
    float _seconds;
    int _legs;
    Prepare _prepare;
    Show _show;
};

} // namespace Engine
