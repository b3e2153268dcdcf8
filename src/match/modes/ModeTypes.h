#pragma once

#include "engine/Prelude.h"

namespace Game {

/// Classic and Deathmatch, and what all modes share.
void RegisterModeTypes(TypeRegistry& types);

} // namespace Game
