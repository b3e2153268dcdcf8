#pragma once

#include <string>
#include <vector>

namespace Events::SeasonPass {

/// Adds a line for each visit chest that is not a chest of the game or shares its id, and each mission listed twice.
void CheckSeasonPassTables(std::vector<std::string>& problems);

} // namespace Events::SeasonPass
