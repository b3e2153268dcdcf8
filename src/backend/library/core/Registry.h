#pragma once

#include <string>

/// The library's own small values, enciphered together in one preference entry.
namespace Halyx::Registry {

/// Empty when there is none.
std::string Get(const std::string& key);
std::string Get(const std::string& section, const std::string& key);
/// Reaches the disk with the preferences.
void Set(const std::string& key, const std::string& value);
void Set(const std::string& section, const std::string& key, const std::string& value);

} // namespace Halyx::Registry
