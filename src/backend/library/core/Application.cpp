/*
 * Keeps the library's shared flags and request timeout, and gives the installation its identity.
 * The first Initialize asks for the id, so it is already in the registry when other code needs it.
 */
#include "backend/library/core/Application.h"

#include "backend/library/core/Registry.h"
#include "backend/library/net/HttpClientSettings.h"
#include "engine/net/codecs/Entropy.h"
#include "engine/runtime/Application.h"

namespace Halyx::Application {
namespace {

struct State : Object {
    bool isInitialized = false;
    bool isInCompatibilityMode = false;
};

} // namespace

void Initialize() {
    if (!std::exchange(System<State>().isInitialized, true))
        GetInstallationId();
}

bool IsInCompatibilityMode() {
    return System<State>().isInCompatibilityMode;
}

// Converts to seconds: 1500 becomes 1.5. The default is read as each request is sent, so a request
// with its own settings is unaffected.
void SetRequestTimeout(int milliseconds) {
    System<Net::HalyxSettings>().DefaultHttpClientSettings.Timeout = milliseconds / 1000.0;
}

std::filesystem::path GetDataFolder() {
    return Engine::Application::Get().DataFolder / "Halyx";
}

std::string GetInstallationId() {
    std::string id = Registry::Get("installationId");
    if (id.empty()) {
        id = Entropy::NewGuid();
        Registry::Set("installationId", id);
    }
    return id;
}

} // namespace Halyx::Application
