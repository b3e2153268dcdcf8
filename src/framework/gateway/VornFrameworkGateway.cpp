/*
 * Drives a run of the framework from start to teardown and passes application events on to the
 * services. `Initialize` launches `StartUp`, which waits for the initializer and then marks the
 * gateway ready. `Restart` goes through `Dispose` and back to `Initialize` on the same objects,
 * with the cancellation source and the ready flag separating one run from the next.
 */
#include "framework/gateway/VornFrameworkGateway.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "backend/IHalyxHandlerProvider.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/notifications/INotificationProvider.h"

namespace VornGames::Framework {
namespace {

constexpr std::string_view TAG = "VornFrameworkGateway";

// Those looked up with `TryResolve` may be empty when nothing is bound: IAP, PlayerComm,
// LiveOpsCalendar, Storage and Assets. Check them before use.
VornFrameworkServices FindServices(DiContainer& container) {
    return {
        .Session = container.Resolve<VornHalyx::ISessionProvider>(),
        .IAP = container.TryResolve<VornHalyx::IIAPProvider>(),
        .Rating = container.Resolve<Rating::IRatingProvider>(),
        .Notification = container.Resolve<Notification::INotificationProvider>(),
        .PushNotification = container.Resolve<Push::IPushNotificationProvider>(),
        .Ad = container.Resolve<Ads::IAdProvider>(),
        .Privacy = container.Resolve<VornHalyx::Privacy::IPrivacyProvider>(),
        .PlayerComm = container.TryResolve<VornHalyx::IPlayerCommProvider>(),
        .LiveOpsCalendar = container.TryResolve<VornHalyx::ILiveOpsCalendarProvider>(),
        .Storage = container.TryResolve<Halyx::IStorageProvider>(),
        .Assets = container.TryResolve<VornHalyx::IAssetsProvider>(),
        .DeepLink = container.Resolve<DeepLink::IDeepLinkProvider>(),
        .VornAnalytics = container.Resolve<Analytics::IVornAnalyticsProvider>(),
        .Support = container.Resolve<Support::ISupportProvider>(),
    };
}

} // namespace

VornFrameworkGateway::VornFrameworkGateway(Ref<IVornFrameworkInitializer> initializer,
                                           Ref<IVornFrameworkDisposer> disposer,
                                           Ref<Common::IDebugAdapter> debugAdapter,
                                           Ref<VornHalyx::IHalyxHandlerProvider> halyxHandlerProvider,
                                           const Ref<DiContainer>& container)
    : _initializer(std::move(initializer)),
      _disposer(std::move(disposer)),
      _debugAdapter(std::move(debugAdapter)),
      _halyxHandlerProvider(std::move(halyxHandlerProvider)) {
    Services = FindServices(*container);
}

// Subscribes once for the life of the object. A restart does not come through here, so the
// handlers are not doubled, and they can also be called while loading is still going on.
void VornFrameworkGateway::OnMade() {
    _halyxHandlerProvider->RestartFromSplashScreenAction.Subscribe(this, &VornFrameworkGateway::Restart);
    Application::Get().OnPause.Subscribe(this, &VornFrameworkGateway::HandlePause);
    Application::Get().OnFocus.Subscribe(this, &VornFrameworkGateway::HandleFocus);
}

void VornFrameworkGateway::Initialize() {
    if (_isReady)
        _debugAdapter->LogWarning(TAG, "VornFrameworkGateway already initialized");
    else
        StartUp().Forget();
}

Task<> VornFrameworkGateway::StartUp() {
    // Each run needs a new source, since `Dispose` leaves the old one cancelled.
    _cts = {};
    const CancellationToken token = _cts.GetToken();
    try {
        co_await _initializer->Init().WithCancellation(token);
        // Reached only when the whole start-up has ended without cancellation; steps that failed
        // and are being retried do not prevent it.
        _isReady = true;
    } catch (const OperationCancelled&) {
        _debugAdapter->Log(TAG, "Initialization cancelled");
    }
}

void VornFrameworkGateway::Restart() {
    // The old scenes end before the run's services go: what is left of their frame would reach for services that are
    // gone, and their last words still find them.
    Scenes::UnloadAllNow();
    // Listeners can still use the services here, but the old scenes are already unloaded.
    OnBeforeRestart.Raise();
    // This also clears `_isReady`; otherwise `Initialize` below would only log a warning and
    // nothing would start.
    Dispose();
    Scenes::Load(EntrySceneName);
    Initialize();
}

// Stops the work in progress before it touches the services. The disposer's two calls must stay in
// this order, as the first is the last chance for others to use services that are still up.
void VornFrameworkGateway::Dispose() {
    _isReady = false;
    _cts.Cancel();
    // First, or a service that ends its work as it is disposed would set off the next loading step.
    _initializer->OnDispose();
    _disposer->BeforeDispose();
    _disposer->Dispose();
}

// Analytics hears of the game either way; `canShowAd` decides only whether it counts towards the
// next interstitial.
void VornFrameworkGateway::OnGamePlayed(const Analytics::GameEvent& gameEvent, bool canShowAd) {
    if (canShowAd)
        Services.Ad->IncreaseInterstitialCounter();
    Services.VornAnalytics->OnGamePlayed(gameEvent);
}

void VornFrameworkGateway::HandlePause(bool paused) {
    OnApplicationPause.Raise(paused);
    Services.VornAnalytics->OnApplicationPaused(paused);
    // Only the return from the background asks for an app-open ad. The task is not awaited, so the
    // handler ends without waiting for the ad.
    if (!paused)
        Services.Ad->ShowAppOpen(Ads::AppOpenAdDisplayConditions::Placement::SoftLaunch, "soft_launch").Forget();
}

void VornFrameworkGateway::HandleFocus(bool hasFocus) {
    OnApplicationFocus.Raise(hasFocus);
    Services.Notification->OnApplicationFocus(hasFocus);
}

} // namespace VornGames::Framework
