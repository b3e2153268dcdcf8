#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Pops, slides or fades its rectangle in whenever it is switched on, in unscaled time. Only the picture moves: the
/// node stays where it is, and can be touched from the start.
class Entrance final : public UiComponent {
public:
    float duration = 0.3f;
    float delay = 0;
    float fromScale = 0.7f;
    Vec2 fromOffset;

    /// Plays it backwards, quickly, and stays out of sight until it is next switched on. Returns how long that takes.
    float Leave();

    void OnEnable() override;
    void Affect(PaintState& state, const Rect& rect) const override;

private:
    double _startTime = 0;
    bool _isLeaving = false;

    DESCRIBE(Entrance, (UiComponent), duration, delay, fromScale, fromOffset)
};

} // namespace Engine
