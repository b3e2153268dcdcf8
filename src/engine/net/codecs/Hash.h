#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Digests and message authentication codes, as raw bytes. `Hex` and `Base64` make text of them.
namespace Engine::Hash {

std::string Md5(std::string_view bytes);
/// Throws when the file cannot be read.
std::string Md5OfFile(const std::filesystem::path& file);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Takes as long wherever the first difference is, so that a forger learns nothing from the time.
bool AreEqual(std::string_view first, std::string_view second);

} // namespace Engine::Hash
