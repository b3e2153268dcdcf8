#pragma once

#include <string>
#include <vector>

namespace CustomizationSystem {

/// Adds a line for each cosmetic that could not be stored or shown in the shop.
void CheckCosmeticTables(std::vector<std::string>& problems);

/// The shop configuration's rule about cosmetics: a price in gems for every rarity of every kind.
void AddCosmeticConfigRules();

} // namespace CustomizationSystem
