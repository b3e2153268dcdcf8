#pragma once

#include "playtest/script/Step.h"

#include <filesystem>
#include <string_view>

namespace Playtest {

/// A script is one step a line: a name, then arguments that are words or "quoted texts" (with \", \\ and \n).
/// A `#` that begins a line or stands alone starts a comment. `include FILE` is replaced by the steps of that file,
/// which is looked for beside the including one.
using Script = std::vector<Step>;

/// "-" reads standard input. Throws `Failure`, naming the line.
Script LoadScript(const std::filesystem::path& path);

} // namespace Playtest
