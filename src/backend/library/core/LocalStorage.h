#pragma once

#include <string>
#include <string_view>

/// Texts that the library keeps enciphered, with a key that is random for each data folder.
namespace Halyx::LocalStorage {

/// Named stores in the preferences. One that is missing is empty; so, with a warning, is one that cannot be read.
std::string Read(const std::string& name);
void Write(const std::string& name, std::string_view text);

/// As `Read` and `Write`, for any preference entry.
std::string ReadEntry(const std::string& key);
void WriteEntry(const std::string& key, std::string_view text);

/// Gives Base64 text, for a secret that is stored elsewhere.
std::string Encipher(std::string_view text);
/// Throws `CodecError`.
std::string Decipher(std::string_view enciphered);

} // namespace Halyx::LocalStorage
