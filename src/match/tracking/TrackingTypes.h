#pragma once

#include "engine/Prelude.h"

namespace Game {

/// What a match counts of its agents, and the debug console's page about them.
void RegisterTrackingTypes(TypeRegistry& types);

} // namespace Game
