#pragma once

#include "engine/Prelude.h"

// The counting behind the tutorial's three lessons, apart from the arena that feeds them.

namespace Main {

/// Steering: seconds during which the joystick is pushed well past its middle.
class MoveLesson {
public:
    explicit MoveLesson(float requiredSeconds) : _required(requiredSeconds) {}

    /// A stick that is let go, or barely pushed, holds the meter where it is.
    void Advance(Vec2 input, float deltaTime) {
        if (glm::dot(input, input) > MinimumPushSquared)
            _seconds += deltaTime;
    }
    float GetProgress() const { return _required > 0 ? _seconds / _required : 1; }
    bool IsDone() const { return _seconds >= _required; }

private:
    /// Of the stick's length, squared: about seven tenths of the way out.
    static constexpr float MinimumPushSquared = 0.5f;

    float _required;
    float _seconds = 0;
};

/// Swinging: every swing counts as it begins, whether or not it meets anything.
class ReleaseLesson {
public:
    explicit ReleaseLesson(float requiredSwings) : _required(requiredSwings) {}

    void CountSwing() { ++_swings; }
    float GetProgress() const { return _required > 0 ? static_cast<float>(_swings) / _required : 1; }
    bool IsDone() const { return static_cast<float>(_swings) >= _required; }

private:
    float _required;
    int _swings = 0;
};

/// Smashing the dummy: it returns the first ball a few times, so that the player sees a rally, then ever fewer, and
/// falls at the last smash. Its returns are counted for the whole lesson, on purpose, so later balls get through.
class DummyLesson {
public:
    DummyLesson(int requiredSmashes, int maxDeflects) : _requiredSmashes(requiredSmashes), _maxDeflects(maxDeflects) {}

    /// True for the smash that ends the lesson.
    bool CountSmash() { return ++_smashes == _requiredSmashes; }
    void CountDeflect() { ++_deflects; }
    /// Whether the dummy swings back at the ball that comes to it.
    bool IsDummyArmed() const { return _deflects < _maxDeflects; }
    void ResetDeflects() { _deflects = 0; }

private:
    int _requiredSmashes;
    int _maxDeflects;
    int _smashes = 0;
    int _deflects = 0;
};

} // namespace Main
