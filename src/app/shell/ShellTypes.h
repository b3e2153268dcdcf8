/*
 * Declares the one call that adds the shell's types to a registry.
 */
#pragma once

#include "app/Prelude.h"

namespace App {

void RegisterShellTypes(TypeRegistry& types);

} // namespace App
