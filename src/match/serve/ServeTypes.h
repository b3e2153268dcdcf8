/*
 * Declares the function that registers the serve settings and components.
 */
#pragma once

#include "engine/Prelude.h"

namespace Game {

void RegisterServeTypes(TypeRegistry& types);

} // namespace Game
