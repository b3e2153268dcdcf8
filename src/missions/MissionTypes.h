/*
 * Declares the one call that registers the mission table, kinds and components.
 */
#pragma once

#include "engine/Prelude.h"

namespace Missions {

void RegisterMissionTypes(TypeRegistry& types);

} // namespace Missions
