#pragma once

#include "engine/net/codecs/CodecError.h"

#include <string>
#include <string_view>

/// Bytes as text, three to four characters.
namespace Engine::Base64 {

enum class Form {
    Standard,  ///< with '+', '/' and '=' padding
    UrlPadded, ///< with '-', '_' and '=' padding
    Url,       ///< with '-' and '_', unpadded
};

std::string Encode(std::string_view bytes, Form form = Form::Standard);
/// Reads any of the forms. Throws `CodecError`.
std::string Decode(std::string_view text);

} // namespace Engine::Base64
