/*
 * Decides whether a request may go ahead, by logging the player in if need be and then waiting for
 * the configuration and the store. The handler tells the state of the login, while the session
 * service starts one. The outcome is only an error code, which `Run` either reports or answers
 * with another pass.
 */
#include "backend/sign_in/ServerRequestHandler.h"

#include "backend/IHalyxHandlerProvider.h"
#include "backend/configuration/IAppConfigurationProvider.h"
#include "backend/session/ISessionProvider.h"
#include "backend/store/IIAPProvider.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::SignIn {
namespace {

using namespace VornHalyx;

void Note(std::string_view message) {
    Common::VornLog::Log("ServerRequestHandler", "[ServerRequestHandler] {}", message);
}

} // namespace

Task<GameRequestError> ServerRequestHandler::RunWithLoginFlow(std::string url, std::string overrideServerUrl) {
    Note(fmt::format("Start ServerRequest to: {}, override Url: {}", url, overrideServerUrl));
    const auto handler = _container->Resolve<IHalyxHandlerProvider>();
    // A player who is already logged in passes at once; the waits further down follow only a login
    // that was awaited here.
    if (handler->IsLoggedIn())
        co_return GameRequestError::NoError;

    Note("Halyx not logged in");
    const auto session = _container->Resolve<ISessionProvider>();
    // Joins a login that is already under way instead of starting a second one.
    if (!handler->IsLoginInProgress()) {
        Note("Halyx retry login and wait");
        session->RetryLogin().Forget();
    }
    co_await Wait::While([&] { return handler->IsLoginInProgress(); });
    // The wait ends on failure as well as on success, so the result has to be checked again.
    if (!handler->IsLoggedIn()) {
        Note("Halyx login retry failed");
        co_return GameRequestError::HalyxError;
    }

    const auto configuration = _container->Resolve<IAppConfigurationProvider>();
    co_await Wait::While([&] { return configuration->GetCurrentAppConfigStatus() == AppConfigStatus::None; });
    // The status has left `None` by now, so anything but `Fetched` counts as a failure. The new
    // login attempt is not awaited; a mandatory request comes back for another pass.
    if (configuration->GetCurrentAppConfigStatus() != AppConfigStatus::Fetched) {
        session->RetryLogin().Forget();
        co_return GameRequestError::HalyxError;
    }
    const auto store = _container->Resolve<IIAPProvider>();
    co_await Wait::Until([&] { return store->IsReady(); });
    co_return GameRequestError::NoError;
}

} // namespace VornGames::Framework::SignIn
