/*
 * Keeps one `Pointer` per finger, from down to up, and passes the input system's events to it; the
 * wheel needs no finger and goes straight to `SendWheel`.
 */
#include "engine/ui/pointer/Pointers.h"

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

void Pointers::OnMade() {
    Input& input = System<Input>();
    input.OnFingerDown.Subscribe(this, &Pointers::Press);
    input.OnFingerUpdate.Subscribe(this, &Pointers::Move);
    input.OnFingerUp.Subscribe(this, &Pointers::Release);
    input.OnScroll.Subscribe(this, SendWheel);
}

void Pointers::Press(const Finger& finger) {
    // Starts afresh, even if the id still has an entry.
    Pointer& pointer = _byFinger[finger.id] = {};
    pointer.Press(finger);
    OnPressed.Raise(pointer.GetHit());
}

void Pointers::Move(const Finger& finger) {
    if (const auto pointer = _byFinger.find(finger.id); pointer != _byFinger.end())
        pointer->second.Move(finger);
}

void Pointers::Release(const Finger& finger) {
    // Taken out of the map before its handlers run; an unknown finger is ignored.
    if (const auto pointer = _byFinger.extract(finger.id))
        pointer.mapped().Release(finger.isCancelled);
}

} // namespace Engine
