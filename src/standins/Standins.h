#pragma once

#include "framework/container/DiContainer.h"

namespace Standins {

void RegisterStandinTypes(TypeRegistry& types);

/// Binds a local stand-in for each outside SDK and platform service.
void Install(VornGames::Framework::DiContainer& container);

} // namespace Standins
