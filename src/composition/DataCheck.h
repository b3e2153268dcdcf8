#pragma once

#include <string>
#include <vector>

namespace Composition {

/// Loads all of the game's data and checks the tables against each other. Returns a line for each thing that is wrong.
/// Needs a runtime that knows the game's types.
std::vector<std::string> CheckData();

/// Only the rules between tables. Throws if one of them does not load.
std::vector<std::string> CheckTables();

} // namespace Composition
