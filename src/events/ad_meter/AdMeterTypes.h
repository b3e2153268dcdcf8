/*
 * Declares the function that takes the type registry for the ad meter's types.
 */
#pragma once

#include "engine/Prelude.h"

namespace Events {

void RegisterAdMeterTypes(TypeRegistry& types);

} // namespace Events
