/*
 * Declares the single call that registers the core's types.
 */
#pragma once

#include "core/Prelude.h"

namespace Core {

void RegisterCoreTypes(TypeRegistry& types);

} // namespace Core
