#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The race and the daily Wall Smash.
void RegisterWallSmashTypes(TypeRegistry& types);

} // namespace Game
