#pragma once

#include <string>
#include <vector>

namespace Main {

/// Adds a line if the leagues' points have no icon that text can show.
void CheckLeagueTables(std::vector<std::string>& problems);

} // namespace Main
