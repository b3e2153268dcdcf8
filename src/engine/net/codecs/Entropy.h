#pragma once

#include <cstdint>
#include <string>

/// Unguessable bytes for ids, tokens and keys. Safe to use from any thread. Gameplay draws on `Random` instead.
namespace Engine::Entropy {

std::string GetBytes(std::size_t count);
/// A random GUID in its standard text form.
std::string NewGuid();
/// 256 bits as 43 characters that are safe in a URL, a header or a file name.
std::string NewToken();

/// For playtests only: from now on the bytes follow from `seed`, and are no longer secret. `launch` counts the runs on
/// one data folder, so that a later run does not hand out the ids of an earlier one again.
void UseSeed(std::uint64_t seed, std::uint64_t launch = 0);
void UseSystem();

} // namespace Engine::Entropy
