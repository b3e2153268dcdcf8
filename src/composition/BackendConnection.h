#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Standins::Backend {
class LocalBackend;
}

namespace Composition {

/// The backend of this launch: the one that was named, or else the local one, which then runs as long as this exists.
class BackendConnection {
public:
    /// Throws `Engine::StartupError`.
    BackendConnection(std::string serverUrl, const std::filesystem::path& dataFolder);
    ~BackendConnection();

    const std::string& GetUrl() const { return _url; }
    /// RINGSHOT_CLIENT_SECRET if that is set, else the random one of the data folder's backend.
    const std::string& GetClientSecret() const { return _clientSecret; }
    /// Null when a server was named.
    Standins::Backend::LocalBackend* GetLocalBackend() const { return _localBackend.get(); }

private:
    void StartLocalBackend(const std::filesystem::path& folder);
    void UseServer(const std::filesystem::path& secretFile);

    std::string _url;
    std::string _clientSecret;
    std::unique_ptr<Standins::Backend::LocalBackend> _localBackend;
};

} // namespace Composition
