/*
 * Binds the framework's services in the container, each as a single object under its own type and,
 * where it has them, its interfaces. Install is the entry; the helpers above it group the gateway,
 * push and analytics bindings, and the backend, privacy and ads have installers of their own.
 * Because binding order sets the start and disposal order, moving a line or a helper call changes
 * behavior.
 */
#include "framework/VornFrameworkInstaller.h"

#include "ads_privacy/ads/AdServiceInstaller.h"
#include "ads_privacy/privacy/PrivacyInstaller.h"
#include "backend/VornHalyxInstaller.h"
#include "framework/DebugFrameworkOptions.h"
#include "framework/analytics/VornAnalytics.h"
#include "framework/analytics/sinks/AppServicesWrapper.h"
#include "framework/deep_links/DeepLinkService.h"
#include "framework/gateway/LoadingStepProvider.h"
#include "framework/gateway/VornFrameworkGateway.h"
#include "framework/gateway/VornFrameworkInitializer.h"
#include "framework/logging/DebugAdapter.h"
#include "framework/notifications/NotificationService.h"
#include "framework/optimization/OptimizationService.h"
#include "framework/push/PushNotificationService.h"
#include "framework/rating/RatingService.h"
#include "framework/saves/SaveNotices.h"
#include "framework/support/SupportProvider.h"
#include "framework/update/ForceUpdateService.h"
#include "framework/utilities/CultureInfo.h"

namespace VornGames::Framework {
namespace {

void InstallGateway(DiContainer& container) {
    container.BindSingle<VornFrameworkGateway, IVornFrameworkGateway>();
    container.BindSingle<VornFrameworkInitializer, IVornFrameworkInitializer>();
    container.BindSingle<VornFrameworkDisposer, IVornFrameworkDisposer>();
    container.BindSingle<LoadingStepProvider, ILoadingStepProvider>();
}

void InstallPushNotifications(DiContainer& container) {
    using namespace Push;
    // The first type has no interface, so whoever needs it must ask for it by its concrete type.
    container.BindSingle<QelmoNotifications>();
    container.BindSingle<RemoteNotificationService, IRemoteNotificationService>();
    container.BindSingle<PushNotificationService, IPushNotificationProvider, IPushNotificationServiceInitializer>();
}

void InstallAnalytics(DiContainer& container) {
    using namespace Analytics;
    // VornAnalytics takes these three wrappers by concrete type in its constructor, so they are
    // bound without an interface.
    container.BindSingle<AnalyticsSdkWrapper>();
    container.BindSingle<AppEventsWrapper>();
    container.BindSingle<CrashReportingWrapper>();
    container.BindSingle<AppServicesWrapper, IAppServicesWrapperInitializer>();
    // Both interfaces must lead to the same object: initializing it turns on the level timers that
    // the tracking calls rely on.
    container.BindSingle<VornAnalytics, IVornAnalyticsProvider, IVornAnalyticsInitializer>();
}

} // namespace

// Add-ons start, and services are disposed, in the order they are bound here.
void VornFrameworkInstaller::Install(DiContainer& container) {
    container.BindSingle<SignalBus>();
    container.BindSingle<Popup::VornPopupHandler>();
    container.BindSingle<Saves::SaveNotices>();
    InstallGateway(container);
    container.BindSingle<Rating::RatingService, Rating::IRatingProvider>();
    container.BindSingle<Notification::NotificationService, Notification::INotificationProvider>();
    InstallPushNotifications(container);
    container.BindSingle<DeepLink::DeepLinkService, DeepLink::IDeepLinkProvider, IDeepLinkInitializer>();
    InstallAnalytics(container);
    container.BindSingle<Common::DebugAdapter, Common::IDebugAdapter>();
    container.BindSingle<Support::SupportProvider, Support::ISupportProvider>();
    container.BindSingle<Optimization::OptimizationService, Optimization::IOptimizationServiceProvider>();
    // This installer and the next two add their own bindings at this point, so moving one of the
    // calls moves its whole group in the order.
    VornHalyx::VornHalyxInstaller::Install(container);
    VornHalyx::Privacy::PrivacyInstaller::Install(container);
    Ads::AdServiceInstaller::InstallBindings(container);
    container.BindSingle<Common::CultureInfoAdapter, Common::ICultureInfo>();
    container.BindSingle<UpdateController::ForceUpdateService, IForceUpdateInitializer>();
    // It has no interface because its work is done in OnMade, which adds the debug pages and needs
    // the gateway bound above.
    container.BindSingle<DebugFrameworkOptions>();
}

} // namespace VornGames::Framework
