/*
 * Follows one finger by its id and, each frame, eases Input towards that finger's scaled movement,
 * or towards zero once it is let go.
 */
#include "app/components/ui/Trackpad.h"

#include "engine/input/Input.h"

namespace App {

void Trackpad::OnPointerDown(const PointerEvent& event) {
    // With the followed finger at x 500, a press at 400 is ignored; one at 600 takes over and
    // raises Pressed again, with no Released between.
    if (const Finger* followed = FindFinger(); followed && followed->position.x > event.position.x)
        return;
    _finger = event.fingerId;
    Pressed.Raise();
}

void Trackpad::OnPointerEnter(const PointerEvent& event) {
    const bool steers = joystick && joystick->GetFingerId() == event.fingerId;
    if (event.isDragging && !_finger && !steers)
        OnPointerDown(event);
}

void Trackpad::Update() {
    const Finger* finger = FindFinger();
    // A finger that slid in from elsewhere sends its pointer-up there, so the finger itself is watched.
    if (_finger && (!finger || finger->isReleased))
        LetGo();
    // The dereference relies on the check above: a null finger has already cleared _finger.
    SmoothTowards(_finger ? finger->GetDelta() * sensitivity : Vec2{});
}

void Trackpad::ResetInput() {
    Input = _velocity = {};
    LetGo();
}

const Finger* Trackpad::FindFinger() const {
    return _finger ? System<Engine::Input>().FindFinger(*_finger) : nullptr;
}

void Trackpad::LetGo() {
    _finger.reset();
    Released.Raise();
}

/// One step of a critically damped spring.
void Trackpad::SmoothTowards(Vec2 target) {
    const float step = Time::GetDeltaTime();
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * step);
    // With smoothTime 0.1 and a step of 0.1 from rest, about 41% of the offset remains.
    const Vec2 offset = Input - target;
    const Vec2 push = (_velocity + stiffness * offset) * step;
    _velocity = (_velocity - stiffness * push) * decay;
    Input = target + (offset + push) * decay;
}

} // namespace App
