#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Loads every asset and builds every template, without waking any of it. Returns a line for each thing that is wrong.
std::vector<std::string> CheckAllAssets();

} // namespace Engine
