#pragma once

#include "engine/Prelude.h"

namespace Challenges::UI {

/// The hub, its entries and popup, and their widgets, as templates name them.
void RegisterChallengesScreenTypes(TypeRegistry& types);

} // namespace Challenges::UI
