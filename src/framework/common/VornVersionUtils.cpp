/*
 * Turns dotted version text into whole numbers and compares two versions numerically from the
 * left, so 1.10 is newer than 1.9.
 */
#include "framework/common/VornVersionUtils.h"

#include "framework/common/Text.h"

#include <boost/algorithm/string/erase.hpp>

#include <cmath>
#include <limits>

namespace VornGames::Framework::VornVersionUtils {
namespace {

int ReadPiece(std::string piece) {
    std::erase(piece, ',');
    const double number = Common::ParseNumber<double>(piece).value_or(0);
    // Casting a double that int cannot hold is undefined, so the range is checked first. NaN fails
    // the first test and infinity the second.
    const bool isWhole = std::trunc(number) == number && std::abs(number) <= std::numeric_limits<int>::max();
    return isWhole ? static_cast<int>(number) : 0;
}

} // namespace

std::vector<int> VersionStringToInts(std::string_view version) {
    std::vector<int> pieces;
    for (const std::string& piece : Common::Split(boost::erase_all_copy(std::string{version}, "_internal"), '.'))
        pieces.push_back(ReadPiece(piece));
    return pieces;
}

int CompareVersions(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty())
        return 0;
    std::vector<int> first = VersionStringToInts(a);
    std::vector<int> second = VersionStringToInts(b);
    // Both are padded with zeros to one length. Otherwise 1.2 would count as older than 1.2.0,
    // since a shorter vector sorts first.
    first.resize(std::max(first.size(), second.size()));
    second.resize(first.size());
    return first < second ? -1 : first > second ? 1 : 0;
}

} // namespace VornGames::Framework::VornVersionUtils
