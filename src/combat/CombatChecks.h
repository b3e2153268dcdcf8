#pragma once

#include <string>
#include <vector>

namespace Combat {

/// Adds a line for each thing in the gear and ability tables that would break the game.
void CheckCombatTables(std::vector<std::string>& problems);

} // namespace Combat
