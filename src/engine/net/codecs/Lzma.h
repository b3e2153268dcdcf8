#pragma once

#include "engine/net/codecs/CodecError.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The LZMA-alone format: five bytes of properties, the original length in eight, then the data.
namespace Engine::Lzma {

std::string Compress(std::string_view bytes, std::uint32_t dictionarySize);
/// Throws `CodecError` when the data is damaged or would grow beyond `maxSize`.
std::string Decompress(std::string_view compressed, std::size_t maxSize);

} // namespace Engine::Lzma
