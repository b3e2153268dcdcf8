#pragma once

#include <string>
#include <vector>

namespace Challenges {

/// Adds a line for each challenge that could not be played through: a missing path, an opponent that cannot be
/// sized for one of its matches, a reward that grants nothing.
void CheckChallengesTables(std::vector<std::string>& problems);

/// The rules of the challenges' configuration: challenges that exist, with rewards that can be granted.
void AddChallengesConfigRules();

} // namespace Challenges
