/*
 * Settles the address and the client secret of this launch's backend. An empty address starts a
 * local backend, which then supplies both; a named one is checked and paired with a secret from
 * the environment or the data folder. Reachability is told last, since either branch can still
 * change the address.
 */
#include "composition/BackendConnection.h"

#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/net/codecs/Url.h"
#include "engine/platform/StartupError.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Runtime.h"
#include "standins/backend/LocalBackend.h"

#include <cstdlib>

namespace Composition {

using namespace Engine;
using Standins::Backend::LocalBackend;

BackendConnection::BackendConnection(std::string serverUrl, const std::filesystem::path& dataFolder)
    : _url(std::move(serverUrl)) {
    if (const char* secret = std::getenv("RINGSHOT_CLIENT_SECRET"))
        _clientSecret = secret;
    if (_url.empty())
        StartLocalBackend(dataFolder / "backend");
    else
        UseServer(LocalBackend::GetSecretPath(dataFolder / "backend"));
    System<Reachability>().SetServer(_url);
}

// Defined here because the header only declares LocalBackend, and the unique_ptr needs the whole
// type to delete it.
BackendConnection::~BackendConnection() = default;

void BackendConnection::StartLocalBackend(const std::filesystem::path& folder) {
    try {
        _localBackend = std::make_unique<LocalBackend>(LocalBackend::Options{folder, _clientSecret},
                                                       Standins::Backend::Content::LoadInstalled());
    } catch (const std::exception& error) {
        throw StartupError(fmt::format("cannot start the local backend: {}", error.what()));
    }
    _url = _localBackend->GetUrl();
    _clientSecret = _localBackend->GetClientSecret();
}

void BackendConnection::UseServer(const std::filesystem::path& secretFile) {
    if (!Url::Parse(_url).value_or(Url{}).IsSafeToFetch())
        throw StartupError("the server's address has to be https://, or http:// on this machine");
    // Trailing slashes go, so that "a/b//" becomes "a/b".
    _url.erase(_url.find_last_not_of('/') + 1);
    // The environment wins: the file is read only if the variable is unset or empty.
    if (_clientSecret.empty())
        _clientSecret = Files::ReadOwn(secretFile).value_or("");
    if (_clientSecret.empty())
        Log::Warning("The server will refuse the login: set RINGSHOT_CLIENT_SECRET to its client secret");
}

} // namespace Composition
