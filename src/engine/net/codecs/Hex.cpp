/*
 * Turns bytes into two hexadecimal digits each and back, so the text is twice as long as its
 * bytes.
 */
#include "engine/net/codecs/Hex.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine::Hex {

std::string Encode(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes)
        fmt::format_to(std::back_inserter(text), "{:02x}", byte);
    return text;
}

std::string Decode(std::string_view text) {
    if (text.size() % 2 != 0)
        throw CodecError("Not hexadecimal: odd length");
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const char* const end = text.data() + at + 2;
        unsigned char byte = 0;
        // from_chars stops at the first character that is no digit: in "4g" it ends after the 4,
        // short of end, and the pair is refused.
        if (std::from_chars(text.data() + at, end, byte, 16).ptr != end)
            throw CodecError("Not hexadecimal: unexpected character");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

} // namespace Engine::Hex
