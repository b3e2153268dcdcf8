/*
 * Queues touches, scrolling, text and keys as they are fed, and applies them in that order at the
 * input phase of each frame. `BeginFrame` first ages the fingers, then applies signals until an
 * `Apply` returns false. That signal and all behind it wait for the next frame, so order is never
 * broken. Finger events are raised last, from the state the signals left.
 */
#include "engine/input/Input.h"

#include "engine/runtime/FrameLoop.h"

#include <algorithm>

namespace Engine {

const Finger* Input::FindFinger(int id) const {
    const auto finger = std::ranges::find(_fingers, id, &Finger::id);
    return finger == _fingers.end() ? nullptr : &*finger;
}

void Input::Press(Vec2 position, int finger) {
    _signals.emplace_back(Touch{Touch::Kind::Press, finger, position});
}

void Input::Move(Vec2 position, int finger) {
    _signals.emplace_back(Touch{Touch::Kind::Move, finger, position});
}

void Input::Release(Vec2 position, int finger) {
    _signals.emplace_back(Touch{Touch::Kind::Release, finger, position});
}

void Input::CancelTouches() {
    _signals.emplace_back(Cancel{});
}

void Input::Scroll(Vec2 position, float notches) {
    _signals.emplace_back(Wheel{position, notches});
}

void Input::Type(std::string text) {
    _signals.emplace_back(std::move(text));
}

void Input::PressKey(Key key, bool isRepeat) {
    // Held down, Backspace goes on deleting; a held Esc would pause and resume, or close one screen after another.
    if (isRepeat && (key == Key::Escape || key == Key::Back))
        return;
    _signals.emplace_back(key);
}

void Input::OnMade() {
    FrameLoop::On(Phase::Input).Subscribe(this, &Input::BeginFrame);
}

void Input::BeginFrame() {
    // A released finger stays in the list for the rest of its frame, so that it can still be
    // found, and goes here.
    std::erase_if(_fingers, [](const Finger& finger) { return finger.isReleased; });
    for (Finger& finger : _fingers) {
        finger.lastPosition = finger.position;
        finger.isPressed = false;
    }
    // Each is taken out before it is applied, since a handler of one may feed more.
    std::size_t applied = 0;
    // Press, move and release of one finger fed together take two frames: the press is applied
    // now, the move and the release in the next. An index is used because a handler may grow
    // `_signals`, which would break an iterator.
    while (applied < _signals.size()) {
        Signal signal = std::move(_signals[applied]);
        if (!std::visit([this](const auto& each) { return Apply(each); }, signal)) {
            _signals[applied] = std::move(signal);
            break;
        }
        ++applied;
    }
    _signals.erase(_signals.begin(), _signals.begin() + static_cast<std::ptrdiff_t>(applied));
    RaiseFingerEvents();
}

void Input::RaiseFingerEvents() {
    for (const Finger& finger : _fingers) {
        if (finger.isPressed)
            OnFingerDown.Raise(finger);
    }
    // A finger that landed gets down and then update in one frame; one that lifted gets update and
    // then up.
    for (const Finger& finger : _fingers)
        OnFingerUpdate.Raise(finger);
    for (const Finger& finger : _fingers) {
        if (finger.isReleased)
            OnFingerUp.Raise(finger);
    }
}

bool Input::Apply(const Touch& touch) {
    const auto finger = std::ranges::find(_fingers, touch.finger, &Finger::id);
    if (finger == _fingers.end()) {
        const bool isAlone = std::ranges::all_of(_fingers, &Finger::isReleased);
        // Returning true here drops the signal. A second finger without multi-touch is dropped at
        // its press, and its later moves and releases then find no finger and go the same way.
        if (touch.kind != Touch::Kind::Press || !(isAlone || isMultiTouchEnabled))
            return true;
        // The earlier finger lifted in this frame and is still listed, so the new press waits
        // until it is gone.
        if (!isMultiTouchEnabled && !_fingers.empty())
            return false;
        _fingers.push_back({touch.finger, touch.position, touch.position, touch.position, true});
        return true;
    }
    // A finger lands, moves and lifts in separate frames, so that it is seen where it landed.
    if (finger->isPressed || finger->isReleased)
        return false;
    finger->position = touch.position;
    finger->isReleased = touch.kind == Touch::Kind::Release;
    return true;
}

bool Input::Apply(Cancel) {
    // A finger that has just landed must be seen down for a frame before it is cancelled. Fingers
    // already released keep their ordinary release.
    if (std::ranges::any_of(_fingers, &Finger::isPressed))
        return false;
    for (Finger& finger : _fingers) {
        if (!finger.isReleased)
            finger.isReleased = finger.isCancelled = true;
    }
    return true;
}

bool Input::Apply(const Wheel& wheel) {
    // Scroll, text and key handlers run while the queue is being worked through, and so before
    // this frame's finger events.
    OnScroll.Raise(wheel.position, wheel.notches);
    return true;
}

bool Input::Apply(const std::string& text) {
    OnText.Raise(text);
    return true;
}

bool Input::Apply(Key key) {
    OnKey.Raise(key);
    return true;
}

} // namespace Engine
