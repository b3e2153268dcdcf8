#pragma once

#include <filesystem>
#include <string>

// The publisher's client library, which speaks the backend's protocol.
//
// A `Session` is the player's identity and tokens; every other service is made from one and sends its requests through
// it. Everything lives on the main thread. An operation reports through one of two callbacks, always on a later frame,
// and not at all once its service has been disposed.
namespace Halyx::Application {

inline constexpr const char* Version = "6.27.1.0";

/// Does nothing after the first time.
void Initialize();
bool IsInCompatibilityMode();

void SetRequestTimeout(int milliseconds);
/// Where the library keeps its files.
std::filesystem::path GetDataFolder();
/// Random, and the same for as long as the registry lasts.
std::string GetInstallationId();

} // namespace Halyx::Application
