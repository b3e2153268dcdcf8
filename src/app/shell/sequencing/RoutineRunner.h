#pragma once

#include "app/Prelude.h"

namespace App {

/// Hosts the routines of services, which have no node of their own.
class RoutineRunner : public Component {};

} // namespace App
