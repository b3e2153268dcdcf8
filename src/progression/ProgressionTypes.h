/*
 * Declares the one function that registers the progression module's types.
 */
#pragma once

#include "engine/Prelude.h"

namespace Progression {

void RegisterProgressionTypes(TypeRegistry& types);

} // namespace Progression
