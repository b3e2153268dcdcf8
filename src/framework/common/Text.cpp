/*
 * Splits text at a separator and shortens UTF-8 text by characters, each in a single pass over the
 * bytes.
 */
#include "framework/common/Text.h"

namespace VornGames::Framework::Common {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char each : text) {
        if (each == separator)
            pieces.emplace_back();
        else
            pieces.back() += each;
    }
    return pieces;
}

std::size_t Shorten(std::string& text, std::size_t mostCharacters) {
    std::size_t characters = 0;
    std::size_t bytesKept = 0;
    for (const char byte : text) {
        // UTF-8 bytes of the form 10xxxxxx continue a character, so only the others raise the
        // count.
        const bool continuesCharacter = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        characters += continuesCharacter ? 0 : 1;
        // All bytes of a character see the same count, so the cut never falls inside one.
        bytesKept += characters <= mostCharacters ? 1 : 0;
    }
    text.resize(bytesKept);
    return characters;
}

} // namespace VornGames::Framework::Common
