#pragma once

#include <string>
#include <vector>

namespace Combat {

/// Adds a line for each thing in the gear and ability tables that would break the game.
void CheckCombatTables(std::vector<std::string>& problems);

/// The rules of the game's configuration: the player's stats to start with, and the opponents' in each band.
void AddCombatConfigRules();

} // namespace Combat
