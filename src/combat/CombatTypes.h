/*
 * Declares the one call that registers everything combat needs from the engine.
 */
#pragma once

#include "engine/Prelude.h"

namespace Combat {

void RegisterCombatTypes(TypeRegistry& types);

} // namespace Combat
