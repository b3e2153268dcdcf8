#pragma once

#include "framework/common/VornPlatformSpecific.h"

namespace VornGames::Framework {

/// A row of a keys table.
struct GameKeysData {
    /// The SDK that it belongs to.
    std::string Type;
    /// What it holds, such as "Game Key".
    std::string Data;
    Common::RuntimePlatform Platform;
    std::string Value;
};

namespace VornCsvParser {

/// The rows below the header. There is no quoting, and blank lines are skipped. Throws `DataError`, naming the line,
/// for a row of fewer than four cells.
std::vector<GameKeysData> Parse(std::string_view table);

} // namespace VornCsvParser

} // namespace VornGames::Framework
