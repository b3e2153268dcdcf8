/*
 * Splits a comma-separated table into lines and cells, and makes a row of the first four cells of
 * each line.
 */
#include "framework/settings/tools/VornCsvParser.h"

#include "engine/data/Json.h"
#include "framework/common/Text.h"

#include <fmt/format.h>

namespace VornGames::Framework::VornCsvParser {

std::vector<GameKeysData> Parse(std::string_view table) {
    using Common::RuntimePlatform;
    constexpr std::size_t Columns = 4;

    std::vector<GameKeysData> rows;
    std::vector<std::string> lines = Common::Split(table, '\n');
    // Index 0 is the header. The error message adds one to the index, so that it counts lines as a
    // text editor does.
    for (std::size_t index = 1; index < lines.size(); ++index) {
        // Without this, a Windows line end would stick to the last cell and make a blank line look
        // filled.
        std::erase(lines[index], '\r');
        if (lines[index].empty())
            continue;
        const std::vector<std::string> cells = Common::Split(lines[index], ',');
        if (cells.size() < Columns)
            throw Engine::DataError{
                fmt::format("line {} of the keys table has fewer than {} cells", index + 1, Columns)};
        // A platform cell that does not contain "Android", in that spelling, counts as iOS.
        const bool isAndroid = cells[2].find("Android") != std::string::npos;
        rows.push_back(
            {cells[0], cells[1], isAndroid ? RuntimePlatform::Android : RuntimePlatform::IPhonePlayer, cells[3]});
    }
    return rows;
}

} // namespace VornGames::Framework::VornCsvParser
