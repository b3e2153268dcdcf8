#pragma once

#include <ranges>
#include <string>
#include <vector>

namespace InventorySystem {

/// Nothing is escaped. Empty text is a list of no pieces.
inline std::vector<std::string> SplitStoredList(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const auto piece : std::views::split(text, separator))
        pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

} // namespace InventorySystem
