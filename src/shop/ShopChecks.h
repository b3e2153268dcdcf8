#pragma once

#include <string>
#include <vector>

namespace Shop {

/// Adds a line for each pack that could not be sold, and for refill settings that disagree.
void CheckShopTables(std::vector<std::string>& problems);

/// The rules of the shop's configuration: packs of distinct ids that give what exists, at prices that can be paid.
void AddShopConfigRules();

} // namespace Shop
