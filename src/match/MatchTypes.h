/*
 * Declares the one function that enters match types in a registry.
 */
#pragma once

#include "engine/Prelude.h"

namespace Game {

void RegisterMatchTypes(TypeRegistry& types);

} // namespace Game
