#include "standins/Standins.h"

#include "engine/assets/TypeRegistry.h"
#include "standins/ads/LocalMediationSdk.h"
#include "standins/ads/LocalPromotionView.h"
#include "standins/analytics/LocalAnalyticsSdk.h"
#include "standins/analytics/LocalAppEvents.h"
#include "standins/analytics/LocalCrashReporter.h"
#include "standins/notifications/LocalMessaging.h"
#include "standins/notifications/LocalNotifications.h"
#include "standins/privacy/AgeQuestion.h"
#include "standins/privacy/LocalDialogs.h"
#include "standins/privacy/tcf/LocalConsentManager.h"
#include "standins/rating/LocalRatingPlugin.h"
#include "standins/store/LocalStore.h"

namespace Standins {

void RegisterStandinTypes(TypeRegistry& types) {
    types.AddComponents<AgeQuestion, ConsentDialog, MessageBox, PlaceholderAd, PlaceholderBanner, PurposeChoice,
                        RatingPrompt>();
    // Unlike the components above, the catalogue is a single object tied to one data file.
    types.AddSingle<StoreCatalog>("data/store_catalog.json");
}

// In each binding the first type is the local class and those after it are what it is bound as. A
// replacement must implement all of them.
void Install(VornGames::Framework::DiContainer& container) {
    using namespace VornGames::Framework;
    container.BindSingle<LocalAnalyticsSdk, Analytics::IAnalyticsSdk>();
    // One class serves both interfaces here, so a change to it touches both.
    container.BindSingle<LocalAppEvents, Analytics::IAppServicesSdk, Analytics::IAppEventsService>();
    container.BindSingle<LocalCrashReporter, Analytics::ICrashReporter>();
    container.BindSingle<LocalNotifications, Notification::IGameNotificationsPlatform>();
    container.BindSingle<LocalMessaging, Push::IMessagingAdapter>();
    container.BindSingle<LocalRatingPlugin, Rating::IRatingPlugin>();
    container.BindSingle<LocalStore, Halyx::Billing::IStoreConnection>();
    container.BindSingle<LocalMediationSdk, Ads::IMediationSdk>();
    // Binds the nested factory, not the view itself.
    container.BindSingle<LocalPromotionView::Factory, Halyx::IAdViewFactory>();
    container.BindSingle<LocalDialogs, Halyx::NativeDialogs>();
    container.BindSingle<AgeQuestion::Presenter, VornHalyx::Privacy::IAgeCheckPresenter>();
    container.BindSingle<ConsentStore, Tcf::Inspector>();
    container.BindSingle<LocalConsentManager, Tcf::Interop>();
}

} // namespace Standins
