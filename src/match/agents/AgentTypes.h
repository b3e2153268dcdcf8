#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The agents, with their views.
void RegisterAgentTypes(TypeRegistry& types);

} // namespace Game
