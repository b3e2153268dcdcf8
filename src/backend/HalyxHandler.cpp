/*
 * Starts the client library and restarts the services that build on it. InitAsync sets up the
 * library itself and marks the handler ready. ReloadAsync looks the services up in the container,
 * disposes those that can be disposed, and then initializes them again, the session before the
 * rest.
 */
#include "backend/HalyxHandler.h"

#include "backend/library/core/Application.h"
#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework::VornHalyx {
namespace {

using Service = Ref<IVornFrameworkInitializable>;

/// Those of them that are bound, in that order.
template <class... Initializers>
std::vector<Service> FindServices(DiContainer& container) {
    // An unbound interface resolves to null and is taken out: of three with the middle one
    // unbound, the first and the third remain.
    std::vector<Service> services{container.TryResolve<Initializers>()...};
    std::erase(services, nullptr);
    return services;
}

} // namespace

Task<> HalyxHandler::InitAsync() {
    Halyx::Application::Initialize();
    // A RequestTimeout of 2.5 is passed on as 2500. Without bound settings the library's timeout
    // is left as it is.
    if (const auto settings = _container->TryResolve<VornFrameworkSettings>())
        Halyx::Application::SetRequestTimeout(static_cast<int>(settings->RequestTimeout * 1000));
    _isReady = true;
    co_return;
}

// The analytics start over with the rest, or they would be left holding a disposed session.
Task<> HalyxHandler::ReloadAsync() {
    Log::Error("Halyx handle reload.");
    Log::Error("Halyx handle clean up.");
    for (const Service& service :
         FindServices<IHalyxAnalyticsInitializer, IAssetsServiceInitializer, IAppConfigurationInitializer,
                      IIApServiceInitializer, ILiveOpsCalendarInitializer, IPlayerCommServiceInitializer,
                      ISessionInitializer, IStorageServiceInitializer>(*_container)) {
        if (const auto disposable = service.As<IVornFrameworkDisposable>())
            disposable->Dispose();
    }

    // Awaited, because the analytics and the assets take the session in their own InitAsync. If it
    // throws, none of the others is started.
    co_await _container->Resolve<ISessionInitializer>()->InitAsync();
    // The privacy service is started here though it is not in the list above. These starts are not
    // awaited, so the reload may end before they do.
    for (const Service& service :
         FindServices<IHalyxAnalyticsInitializer, IAssetsServiceInitializer, IAppConfigurationInitializer,
                      IIApServiceInitializer, ILiveOpsCalendarInitializer, IPlayerCommServiceInitializer,
                      IPrivacyServiceInitializer, IStorageServiceInitializer>(*_container))
        service->InitAsync().Forget();
}

} // namespace VornGames::Framework::VornHalyx
