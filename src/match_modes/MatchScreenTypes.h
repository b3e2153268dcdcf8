#pragma once

#include "engine/Prelude.h"

namespace Game {

/// What the player reads before, during and after a match.
void RegisterMatchScreenTypes(TypeRegistry& types);

} // namespace Game
