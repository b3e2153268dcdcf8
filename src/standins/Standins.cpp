#include "standins/Standins.h"

#include "engine/assets/TypeRegistry.h"
#include "standins/analytics/LocalAnalyticsSdk.h"
#include "standins/analytics/LocalAppEvents.h"
#include "standins/analytics/LocalCrashReporter.h"
#include "standins/notifications/LocalMessaging.h"
#include "standins/notifications/LocalNotifications.h"
#include "standins/rating/LocalRatingPlugin.h"
#include "standins/store/LocalStore.h"

namespace Standins {

void RegisterStandinTypes(TypeRegistry& types) {
    types.AddComponents<RatingPrompt>();
    types.AddSingle<StoreCatalog>("data/store_catalog.json");
}

void Install(VornGames::Framework::DiContainer& container) {
    using namespace VornGames::Framework;
    container.BindSingle<LocalAnalyticsSdk, Analytics::IAnalyticsSdk>();
    container.BindSingle<LocalAppEvents, Analytics::IAppServicesSdk, Analytics::IAppEventsService>();
    container.BindSingle<LocalCrashReporter, Analytics::ICrashReporter>();
    container.BindSingle<LocalNotifications, Notification::IGameNotificationsPlatform>();
    container.BindSingle<LocalMessaging, Push::IMessagingAdapter>();
    container.BindSingle<LocalRatingPlugin, Rating::IRatingPlugin>();
    container.BindSingle<LocalStore, Halyx::Billing::IStoreConnection>();
}

} // namespace Standins
