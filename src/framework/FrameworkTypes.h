/*
 * Declares the one call that registers the framework's own types.
 */
#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework {

void RegisterFrameworkTypes(TypeRegistry& types);

} // namespace VornGames::Framework
