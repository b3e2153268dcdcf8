/*
 * Encodes with OpenSSL in the standard alphabet and then swaps characters for the other forms.
 * Decoding is done by hand, digit by digit, and takes both alphabets with or without padding.
 */
#include "engine/net/codecs/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Engine::Base64 {
namespace {

unsigned ValueOf(char digit) {
    if (digit >= 'A' && digit <= 'Z')
        return digit - 'A';
    if (digit >= 'a' && digit <= 'z')
        return digit - 'a' + 26;
    if (digit >= '0' && digit <= '9')
        return digit - '0' + 52;
    if (digit == '+' || digit == '-')
        return 62;
    if (digit == '/' || digit == '_')
        return 63;
    throw CodecError("Not Base64: unexpected character");
}

} // namespace

std::string Encode(std::string_view bytes, Form form) {
    // Every three bytes begun take four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    if (form != Form::Standard) {
        std::ranges::replace(text, '+', '-');
        std::ranges::replace(text, '/', '_');
    }
    if (form == Form::Url)
        std::erase(text, '=');
    return text;
}

// OpenSSL's decoder knows one alphabet, insists on padding and then counts it as data.
std::string Decode(std::string_view text) {
    if (text.size() % 4 == 0)
        text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0);
    // A single digit left over holds 6 bits, too few for a byte.
    if (text.size() % 4 == 1)
        throw CodecError("Not Base64: impossible length");

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        // For "TWE" the digits are 19, 22 and 4. After two, 12 bits hold 1238, and 1238 >> 4 is
        // 77, 'M'; the third yields 97, 'a', and the 2 bits left are dropped.
        bits = bits << 6 | ValueOf(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace Engine::Base64
