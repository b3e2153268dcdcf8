/*
 * Declares the one call that registers the reward module's types.
 */
#pragma once

#include "engine/Prelude.h"

namespace Rewards {

void RegisterRewardTypes(TypeRegistry& types);

} // namespace Rewards
