#pragma once

#include "engine/Prelude.h"

namespace World {

/// The tours and the modes: where and how the player can play.
void RegisterWorldTypes(TypeRegistry& types);

} // namespace World
