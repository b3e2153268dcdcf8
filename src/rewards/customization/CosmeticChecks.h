#pragma once

#include <string>
#include <vector>

namespace CustomizationSystem {

/// Adds a line for each cosmetic that could not be stored, shown in the shop, or won a second time.
void CheckCosmeticTables(std::vector<std::string>& problems);

} // namespace CustomizationSystem
