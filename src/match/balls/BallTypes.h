#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The balls, with their movements, their views and the pick-ups.
void RegisterBallTypes(TypeRegistry& types);

} // namespace Game
