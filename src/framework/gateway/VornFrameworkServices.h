#pragma once

#include "engine/Prelude.h"

namespace Halyx {
class IStorageProvider;
}

namespace VornGames::Framework {

// clang-format off
namespace Ads { class IAdProvider; }
namespace Analytics { class IVornAnalyticsProvider; }
namespace DeepLink { class IDeepLinkProvider; }
namespace Notification { class INotificationProvider; }
namespace Push { class IPushNotificationProvider; }
namespace Rating { class IRatingProvider; }
namespace Support { class ISupportProvider; }
namespace VornHalyx::Privacy { class IPrivacyProvider; }
// clang-format on

namespace VornHalyx {
class IAssetsProvider;
class IIAPProvider;
class ILiveOpsCalendarProvider;
class IPlayerCommProvider;
class ISessionProvider;
} // namespace VornHalyx

/// The services that the game uses, the same ones from launch to quit. Include the header of those you call.
struct VornFrameworkServices {
    Ref<VornHalyx::ISessionProvider> Session;
    Ref<VornHalyx::IIAPProvider> IAP;
    Ref<Rating::IRatingProvider> Rating;
    Ref<Notification::INotificationProvider> Notification;
    Ref<Push::IPushNotificationProvider> PushNotification;
    Ref<Ads::IAdProvider> Ad;
    Ref<VornHalyx::Privacy::IPrivacyProvider> Privacy;
    Ref<VornHalyx::IPlayerCommProvider> PlayerComm;
    Ref<VornHalyx::ILiveOpsCalendarProvider> LiveOpsCalendar;
    Ref<Halyx::IStorageProvider> Storage;
    Ref<VornHalyx::IAssetsProvider> Assets;
    Ref<DeepLink::IDeepLinkProvider> DeepLink;
    Ref<Analytics::IVornAnalyticsProvider> VornAnalytics;
    Ref<Support::ISupportProvider> Support;
};

} // namespace VornGames::Framework
