#pragma once

#include "engine/input/Finger.h"
#include "engine/runtime/Time.h"

namespace Game {

/// Whether a finger that lifts means to strike the ball. One that the system took away does not, and neither do the
/// taps that open and close the pause menu.
inline bool IsStroke(const Engine::Finger& finger) {
    return !finger.isCancelled && Engine::Time::GetTimeScale() > 0 && Engine::Time::GetDeltaTime() > 0;
}

} // namespace Game
