#pragma once

#include "engine/net/codecs/CodecError.h"

#include <string>
#include <string_view>

/// Bytes as text, two digits each.
namespace Engine::Hex {

/// In lower case.
std::string Encode(std::string_view bytes);
/// Reads either case. Throws `CodecError`.
std::string Decode(std::string_view text);

} // namespace Engine::Hex
