#pragma once

#include "app/Prelude.h"

namespace App {

enum class GameResult { Win, Lose, GiveUp, Quit };
DESCRIBE_ENUM(GameResult, Win, Lose, GiveUp, Quit)

/// Where a match was started from.
enum class GameModeTrigger { Campaign, Challenges };
DESCRIBE_ENUM(GameModeTrigger, Campaign, Challenges)

} // namespace App
