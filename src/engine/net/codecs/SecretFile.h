#pragma once

#include <filesystem>
#include <string>

/// A random secret that is made on first use and kept in a file that only its owner can read.
namespace Engine::SecretFile {

/// Throws when there is none and none can be written.
std::string LoadOrCreate(const std::filesystem::path& file);

} // namespace Engine::SecretFile
