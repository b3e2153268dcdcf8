#pragma once

#include <string>
#include <vector>

namespace Progression {

/// Adds a line for each part of the game that a trophy road fails to unlock, or unlocks out of turn.
void CheckRoadTables(std::vector<std::string>& problems);

/// The rules that the configuration of the road in force keeps.
void AddRoadConfigRules();

} // namespace Progression
