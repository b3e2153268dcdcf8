#pragma once

#include "engine/net/codecs/CodecError.h"

#include <map>
#include <string>
#include <string_view>

/// Zip archives, in memory.
namespace Engine::Zip {

/// The content of each file by its path in the archive.
using Entries = std::map<std::string, std::string>;

/// Throws `CodecError` when the archive is damaged, holds more than `maxSize` in all, or names a path outside itself.
Entries Read(std::string_view archive, std::size_t maxSize);

} // namespace Engine::Zip
