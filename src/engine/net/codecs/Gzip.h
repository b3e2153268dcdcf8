#pragma once

#include "engine/net/codecs/CodecError.h"

#include <string>
#include <string_view>

/// The gzip format.
namespace Engine::Gzip {

std::string Compress(std::string_view bytes);
/// Throws `CodecError` when the data is damaged or would grow beyond `maxSize`.
std::string Decompress(std::string_view compressed, std::size_t maxSize);

} // namespace Engine::Gzip
