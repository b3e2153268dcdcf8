#pragma once

#include "engine/Prelude.h"

namespace Game {

/// How well a swing was timed.
enum class ShotType { Late, Early, Perfect, Good };
DESCRIBE_ENUM(ShotType, Late, Early, Perfect, Good)

} // namespace Game
