#include "framework/gateway/LoadingStepProvider.h"

#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework {
namespace {

/// As a coroutine, so that what `InitAsync` throws ends up in the task and keeps nobody else from starting.
template <class Initializer>
Task<> Start(Ref<Initializer> service) {
    co_await service->InitAsync();
}

/// Those of a group whose set-up has not succeeded yet. A retry starts only these, so that a service that is ready
/// is not set up twice because a neighbour failed. Retries of one step never overlap.
template <class Initializer>
using Pending = std::shared_ptr<std::vector<Ref<Initializer>>>;

/// Starts all pending services at once and fails as the first of them does; the others' failures need no word of
/// their own, as they are tried again with it.
template <class Initializer>
Task<> InitializePending(Pending<Initializer> pending) {
    std::vector<Task<>> tasks;
    std::ranges::transform(*pending, std::back_inserter(tasks), Start<Initializer>);
    std::vector<Ref<Initializer>> failed;
    std::exception_ptr firstError;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        try {
            co_await tasks[i];
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
            failed.push_back((*pending)[i]);
        }
    }
    *pending = std::move(failed);
    if (firstError)
        std::rethrow_exception(firstError);
}

struct StepList {
    DiContainer& container;
    std::vector<LoadingStep> steps;

    template <class Initializer>
    void Add(std::string name, std::string screenName) {
        if (const Ref<Initializer> service = container.TryResolve<Initializer>())
            steps.push_back({std::move(name), std::move(screenName), [service] { return service->InitAsync(); }});
    }

    template <class Initializer>
    void AddTogether(std::string name, std::string screenName) {
        auto pending = std::make_shared<std::vector<Ref<Initializer>>>(container.ResolveAll<Initializer>());
        steps.push_back(
            {std::move(name), std::move(screenName), [pending] { return InitializePending<Initializer>(pending); }});
    }
};

} // namespace

std::vector<LoadingStep> LoadingStepProvider::Get() {
    StepList list{*_container};
    list.Add<IDeepLinkInitializer>("deeplink_init", "Deeplink");
    list.Add<IHalyxHandlerInitializer>("halyx_init", "Halyx");
    list.Add<ISessionInitializer>("halyx_session", "Session");
    list.Add<IVornAnalyticsInitializer>("vorn_analytics", "Vorn analytics");
    list.Add<IHalyxAnalyticsInitializer>("halyx_analytics", "Halyx analytics");
    list.Add<IAppConfigurationInitializer>("halyx_appconfiguration", "App configs");
    list.Add<IForceUpdateInitializer>("force_update", "Force update check");
    list.Add<IPrivacyServiceInitializer>("halyx_privacy", "Privacy");
    list.Add<IStorageServiceInitializer>("halyx_storage", "Storage");
    list.Add<IAssetsServiceInitializer>("halyx_assets", "Assets");
    list.Add<IAppServicesWrapperInitializer>("soluma_app_init", "App services");
    list.Add<IPushNotificationServiceInitializer>("push_notification", "Notification");
    list.AddTogether<IVornFrameworkAddonInitializable>("halyx_common_await", "Addons");
    list.AddTogether<IVornExternalInitializable>("custom_game_init", "Game setup");
    return std::move(list.steps);
}

} // namespace VornGames::Framework
