#pragma once

#include <string>
#include <vector>

namespace Missions {

/// Adds a line for each mission definition that names what the game does not have: a gear, a gear in a slot it does
/// not fit, or a chest. Such a mission could never be counted, and naming its item would fail.
void CheckMissionTables(std::vector<std::string>& problems);

} // namespace Missions
