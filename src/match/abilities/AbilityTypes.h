#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The abilities as they act in a match, with their views.
void RegisterAbilityTypes(TypeRegistry& types);

} // namespace Game
