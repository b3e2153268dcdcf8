/*
 * Builds an asset error's message from the file, the line and the problem.
 */
#include "engine/assets/Asset.h"

#include <fmt/format.h>

namespace Engine {

AssetError::AssetError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

} // namespace Engine
