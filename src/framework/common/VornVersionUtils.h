#pragma once

#include <string_view>
#include <vector>

/// Versions such as "1.10.2".
namespace VornGames::Framework::VornVersionUtils {

/// A piece that is not a whole number counts as 0.
std::vector<int> VersionStringToInts(std::string_view version);
/// -1 if `a` is the older, 1 if it is the newer. Missing pieces count as 0, and an empty version equals any.
int CompareVersions(std::string_view a, std::string_view b);

} // namespace VornGames::Framework::VornVersionUtils
