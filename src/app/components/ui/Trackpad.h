#pragma once

#include "app/Prelude.h"
#include "engine/ui/controls/Joystick.h"

namespace App {

/// Turns a finger that drags over its rectangle into a smooth input on two axes.
class Trackpad : public Component, public IPointerHandler {
public:
    Event<> Pressed;
    Event<> Released;

    /// Input for each pixel that the finger moves in a frame.
    float sensitivity = 0.05f;
    float smoothTime = 0.1f;
    /// Its finger is left to it, even when that strays over here.
    OptionalRef<Joystick> joystick;

    Vec2 Input;

    void ResetInput();

    /// Of two fingers, it follows the one further right.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

    void Update() override;

private:
    const Finger* FindFinger() const;
    void LetGo();
    void SmoothTowards(Vec2 target);

    std::optional<int> _finger;
    Vec2 _velocity;

    DESCRIBE(Trackpad, (Component), sensitivity, smoothTime, joystick)
};

} // namespace App
