#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The player's controls: the joystick, and the touches that steer and strike.
void RegisterInputTypes(TypeRegistry& types);

} // namespace Game
