#pragma once

#include <string>
#include <string_view>

/// How keys and values of the cloud storage look on the wire.
namespace Halyx::StorageCodec {

inline constexpr const char* Raw = "SDKv1";
inline constexpr const char* Compressed = "SDKv2";

/// Letters and digits stay; any other byte becomes "_XX".
std::string EncodeKey(std::string_view key);
std::string EncodeValue(std::string_view value, std::string_view encoding);
/// Throws `CodecError`.
std::string DecodeValue(std::string_view value, std::string_view encoding);

} // namespace Halyx::StorageCodec
