/*
 * Declares the one call that enters the season pass's types in a TypeRegistry.
 */
#pragma once

#include "engine/Prelude.h"

namespace Events::SeasonPass {

void RegisterSeasonPassTypes(TypeRegistry& types);

} // namespace Events::SeasonPass
