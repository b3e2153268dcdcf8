/*
 * Converts keys and values to their wire form, and values back. Values are LZMA-packed and
 * Base64-coded for Compressed; any other encoding name passes them through unchanged.
 */
#include "backend/library/storage/StorageCodec.h"

#include "engine/net/codecs/Base64.h"
#include "engine/net/codecs/Lzma.h"

#include <fmt/format.h>

#include <locale>

namespace Halyx::StorageCodec {
namespace {

using namespace Engine;

constexpr std::uint32_t DictionarySize = 0x4000;
constexpr std::size_t MaxValueSize = 16 << 20;

} // namespace

std::string EncodeKey(std::string_view key) {
    std::string encoded;
    // The underscore is escaped as well ("a_b" gives "a_5Fb"), so different keys stay different.
    // The cast keeps bytes above 7F from being formatted as negative numbers.
    for (const char c : key)
        encoded += std::isalnum(c, std::locale::classic()) ? std::string(1, c)
                                                           : fmt::format("_{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

std::string EncodeValue(std::string_view value, std::string_view encoding) {
    return encoding == Compressed ? Base64::Encode(Lzma::Compress(value, DictionarySize)) : std::string(value);
}

std::string DecodeValue(std::string_view value, std::string_view encoding) {
    return encoding == Compressed ? Lzma::Decompress(Base64::Decode(value), MaxValueSize) : std::string(value);
}

} // namespace Halyx::StorageCodec
