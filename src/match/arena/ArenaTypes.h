/*
 * Declares the one call that registers the arena's types.
 */
#pragma once

#include "engine/Prelude.h"

namespace Game {

void RegisterArenaTypes(TypeRegistry& types);

} // namespace Game
