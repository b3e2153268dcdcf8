#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The computer's players: their settings, their aim and how they move.
void RegisterAiTypes(TypeRegistry& types);

} // namespace Game
