/*
 * A press moves the ring under the finger, and from then on the stick follows that finger through
 * the input system's updates until it lifts or the stick is disabled. Either way LetGo puts ring
 * and knob back.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

void Joystick::OnEnable() {
    Control::OnEnable();
    System<Input>().OnFingerUpdate.Subscribe(this, &Joystick::Follow);
}

void Joystick::OnDisable() {
    Control::OnDisable();
    System<Input>().OnFingerUpdate.Unsubscribe(this);
    LetGo();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (_finger || !IsInteractable())
        return;
    _finger = event.fingerId;
    _restPosition = _ring->GetAnchoredPosition();
    _ring->SetScreenPosition(event.position);
    OnPressed.Raise();
}

void Joystick::Follow(const Finger& finger) {
    if (_finger != finger.id)
        return;
    if (finger.isReleased)
        return LetGo();

    // Finger positions are in screen pixels, while the travel is in canvas units: 110 at a scale
    // of 2 reaches 220 pixels.
    const float reach = _travel * Canvas::GetScaleFactor();
    Vec2 deflection = (finger.position - _ring->GetScreenPosition()) / reach;
    if (glm::length(deflection) > 1) {
        deflection = glm::normalize(deflection);
        // Pulls the ring along until the finger is on its rim. With a reach of 220, a finger 300
        // pixels away moves it by 80.
        _ring->SetScreenPosition(finger.position - deflection * reach);
    }
    _knob->SetAnchoredPosition(deflection * _travel);
    _direction = glm::length(deflection) > deadZone ? deflection : Vec2{0};
}

void Joystick::LetGo() {
    // Clearing the finger first makes a second call do nothing, so each hold is released once.
    if (!std::exchange(_finger, std::nullopt))
        return;
    _direction = {};
    _ring->SetAnchoredPosition(_restPosition);
    _knob->SetAnchoredPosition({});
    OnReleased.Raise();
}

} // namespace Engine
