/*
 * Declares the one call that registers the menu's types.
 */
#pragma once

#include "engine/Prelude.h"

namespace Main {

void RegisterMenuTypes(TypeRegistry& types);

} // namespace Main
