#pragma once

#include "engine/base/Event.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

struct Finger;

/// A stick that appears wherever a finger lands in its rectangle, and trails after a finger that goes beyond its rim.
class Joystick final : public Control {
public:
    Event<> OnPressed;
    Event<> OnReleased;
    /// Deflections shorter than this count as none.
    float deadZone = 0.08f;

    /// No longer than 1; zero while nobody holds it.
    Vec2 GetDirection() const { return _direction; }
    std::optional<int> GetFingerId() const { return _finger; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    /// A finger that was down already when the stick was switched on takes it as soon as it moves.
    void OnPointerEnter(const PointerEvent& event) override { OnPointerDown(event); }

private:
    void Follow(const Finger& finger);
    void LetGo();

    /// How far the knob goes from the middle of the ring.
    float _travel = 110;
    Ref<RectTransform> _ring;
    Ref<RectTransform> _knob;

    std::optional<int> _finger;
    Vec2 _direction;
    Vec2 _restPosition;

    DESCRIBE(Joystick, (Control), deadZone, _travel, _ring, _knob)
};

} // namespace Engine
