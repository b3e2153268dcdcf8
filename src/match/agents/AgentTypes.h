#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The agents, with their views and all their controls.
void RegisterAgentTypes(TypeRegistry& types);

} // namespace Game
