/*
 * Declares the call that registers the win streak event's types.
 */
#pragma once

#include "engine/Prelude.h"

namespace Events::WinStreakPath {

void RegisterWinStreakTypes(TypeRegistry& types);

} // namespace Events::WinStreakPath
