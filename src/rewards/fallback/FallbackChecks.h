#pragma once

#include <string>
#include <vector>

namespace Rewards {

/// Adds a line for each rarity of a cosmetic that, won a second time, would have nothing to give in its place.
void CheckFallbackTable(std::vector<std::string>& problems);

} // namespace Rewards
