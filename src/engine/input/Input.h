#pragma once

#include "engine/base/Event.h"
#include "engine/input/Finger.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// The keys that edit text, and the system's back button, which a phone has beside the screen.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Back };

/// Touches, the wheel and typing; `System<Input>()`. The mouse is a finger.
///
/// The window, the playtest driver and tests all feed it through the same calls, at any time. What they feed takes
/// effect at the start of the next frame, before any component updates, and then holds still for that frame. Every
/// touch is down for at least one frame, however quick it was.
class Input : public Object {
public:
    /// In the order they landed, including those that lifted in this frame.
    std::span<const Finger> GetFingers() const { return _fingers; }
    const Finger* FindFinger(int id) const;

    void Press(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    void Release(Vec2 position, int finger = 0);
    /// Takes every finger off the screen.
    void CancelTouches();
    void Scroll(Vec2 position, float notches);
    /// UTF-8.
    void Type(std::string text);
    /// A key held down repeats; a repeat of Escape or Back is dropped, so that holding one goes back only once.
    void PressKey(Key key, bool isRepeat = false);

    /// While off, a finger that lands beside another is ignored until it lifts.
    bool isMultiTouchEnabled = true;

    // In each frame: every `OnFingerDown`, then `OnFingerUpdate` for every finger, then every `OnFingerUp`.
    Event<const Finger&> OnFingerDown;
    Event<const Finger&> OnFingerUpdate;
    Event<const Finger&> OnFingerUp;
    /// Where the pointer is, and how far the wheel turned; positive is away from the player, to see what is above.
    Event<Vec2, float> OnScroll;
    Event<const std::string&> OnText;
    Event<Key> OnKey;

protected:
    void OnMade() override;

private:
    struct Touch {
        enum class Kind { Press, Move, Release };
        Kind kind;
        int finger;
        Vec2 position;
    };
    struct Cancel {};
    struct Wheel {
        Vec2 position;
        float notches;
    };
    using Signal = std::variant<Touch, Cancel, Wheel, std::string, Key>;

    void BeginFrame();
    void RaiseFingerEvents();

    // Each returns false when the signal has to wait for the next frame.
    bool Apply(const Touch& touch);
    bool Apply(Cancel);
    bool Apply(const Wheel& wheel);
    bool Apply(const std::string& text);
    bool Apply(Key key);

    /// Waiting for the next frame. It keeps its memory as it empties, so that a moving finger allocates nothing.
    std::vector<Signal> _signals;
    std::vector<Finger> _fingers;
};

} // namespace Engine
