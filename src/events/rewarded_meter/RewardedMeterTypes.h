/*
 * Declares the function that registers the meter's types.
 */
#pragma once

#include "engine/Prelude.h"

namespace Events {

void RegisterRewardedMeterTypes(TypeRegistry& types);

} // namespace Events
