#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The balls, with their movements and their views.
void RegisterBallTypes(TypeRegistry& types);

} // namespace Game
