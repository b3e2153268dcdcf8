#pragma once

#include "app/Prelude.h"

namespace Missions {

/// Which of the season's three lists a mission belongs to. Keys and analytics write it by name.
enum class MissionType : std::int32_t { Daily = 0, Weekly = 1, Seasonly = 2 };
DESCRIBE_ENUM(MissionType, Daily, Weekly, Seasonly)

/// Every mission type, in the order the lists are kept and shown.
inline constexpr std::array AllMissionTypes{MissionType::Daily, MissionType::Weekly, MissionType::Seasonly};

enum class MissionState : std::int32_t { InProgress = 0, Completed = 1, Claimed = 2 };
DESCRIBE_ENUM(MissionState, InProgress, Completed, Claimed)

/// How hard a handed-out mission is: it picks the target and the reward of the definition.
enum class Difficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Extreme = 3 };
DESCRIBE_ENUM(Difficulty, Easy, Medium, Hard, Extreme)

/// What a player did with a mission, as analytics hears of it.
enum class MissionActionType : std::int32_t { Skip = 0, Complete = 1, Claim = 2, Claim2X = 3 };
DESCRIBE_ENUM(MissionActionType, Skip, Complete, Claim, Claim2X)

/// A difficulty that was read from outside names one of the four.
constexpr bool IsDifficulty(Difficulty difficulty) {
    return difficulty >= Difficulty::Easy && difficulty <= Difficulty::Extreme;
}

} // namespace Missions
