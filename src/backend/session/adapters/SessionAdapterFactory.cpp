/*
 * Gathers the server and client details from the settings, and the version and build from the
 * running application, into the parameters of a new session.
 */
#include "backend/session/adapters/SessionAdapterFactory.h"

#include "backend/session/adapters/SessionAdapter.h"
#include "engine/runtime/Application.h"

namespace VornGames::Framework::VornHalyx {

// Ownership nests: the caller owns the adapter, and the adapter owns the session. The distribution
// channel is fixed here and does not come from the settings.
Owned<ISessionAdapter> SessionAdapterFactory::Create(const VornFrameworkSettings& settings) const {
    return Make<SessionAdapter>(Make<Session>(Halyx::IdentitySessionParameters{
        .ServerUrl = settings.ServerUrl,
        .ClientId = settings.GetClientId(),
        .ClientVersion = Application::Get().Version,
        .ClientSecret = settings.GetClientSecret(),
        .DistributionChannel = "GooglePlay",
        .BuildId = Application::Get().BuildId,
    }));
}

} // namespace VornGames::Framework::VornHalyx
