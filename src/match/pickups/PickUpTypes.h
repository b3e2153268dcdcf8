#pragma once

#include "engine/Prelude.h"

namespace Game {

/// What a ball picks up on its way, and the gates it flies through.
void RegisterPickUpTypes(TypeRegistry& types);

} // namespace Game
