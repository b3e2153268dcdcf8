/*
 * Declares the one call that registers the challenge types.
 */
#pragma once

#include "engine/Prelude.h"

namespace Challenges {

void RegisterChallengesTypes(TypeRegistry& types);

} // namespace Challenges
