#pragma once

#include <string>
#include <vector>

namespace Rewards {

/// Adds a line for each thing in the chests and their queues that would leave a player stuck or empty-handed.
void CheckChestTables(std::vector<std::string>& problems);

} // namespace Rewards
