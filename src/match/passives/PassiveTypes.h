#pragma once

#include "engine/Prelude.h"

namespace Game {

/// The passives as they act in a match: the kinds of their triggers, conditions and effects.
void RegisterPassiveTypes(TypeRegistry& types);

} // namespace Game
