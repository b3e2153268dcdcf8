#pragma once

#include <string>
#include <vector>

namespace Rewards {

/// Adds a line for each thing in the chests and their queues that would leave a player stuck or empty-handed.
void CheckChestTables(std::vector<std::string>& problems);

/// The rules of the chest queues' configuration: a first chest that the tutorial can show, queues of chests that
/// exist, and prices that can be paid.
void AddChestConfigRules();

} // namespace Rewards
