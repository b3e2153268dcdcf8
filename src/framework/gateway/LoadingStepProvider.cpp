#include "framework/gateway/LoadingStepProvider.h"

#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework {
namespace {

/// As a coroutine, so that what `InitAsync` throws ends up in the task and keeps nobody else from starting.
template <class Initializer>
Task<> Start(Ref<Initializer> service) {
    co_await service->InitAsync();
}

/// Fails as the first of them does. The others' failures need no word of their own: all are tried again together.
Task<> AwaitTogether(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

template <class Initializer>
Task<> InitializeMultiple(const std::vector<Ref<Initializer>>& services) {
    std::vector<Task<>> tasks;
    std::ranges::transform(services, std::back_inserter(tasks), Start<Initializer>);
    return AwaitTogether(std::move(tasks));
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
        steps.push_back({std::move(name), std::move(screenName),
                         [services = container.ResolveAll<Initializer>()] { return InitializeMultiple(services); }});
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
