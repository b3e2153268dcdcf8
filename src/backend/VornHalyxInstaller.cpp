/*
 * Binds each backend service under its own class and under the interfaces by which others ask for
 * it. The provider interfaces are what services take in their constructors; the initializer
 * interfaces are what the reload in HalyxHandler looks up.
 */
#include "backend/VornHalyxInstaller.h"

#include "backend/HalyxHandler.h"
#include "backend/analytics/HalyxAnalyticsService.h"
#include "backend/assets/HalyxAssets.h"
#include "backend/calendar/HalyxLiveOpsCalendar.h"
#include "backend/configuration/HalyxAppConfiguration.h"
#include "backend/inbox/HalyxPlayerCommService.h"
#include "backend/session/HalyxSessionService.h"
#include "backend/storage/HalyxStorageService.h"
#include "backend/store/HalyxBillingService.h"

namespace VornGames::Framework::VornHalyx {

void VornHalyxInstaller::Install(DiContainer& container) {
    container.BindSingle<SessionAdapterFactory>();
    container.BindSingle<SignIn::ServerRequestHandler>();
    // Both interfaces have to lead to the same object: the reload renews the session through
    // ISessionInitializer, and the analytics and the assets then read it through ISessionProvider.
    container.BindSingle<HalyxSessionService, ISessionProvider, ISessionInitializer>();
    container.BindSingle<HalyxHandler, IHalyxHandlerProvider, IHalyxHandlerInitializer>();
    container.BindSingle<HalyxAnalyticsService, IHalyxAnalyticsProvider, IHalyxAnalyticsInitializer>();
    container.BindSingle<HalyxAppConfiguration, IAppConfigurationProvider, IAppConfigurationInitializer>();
    container.BindSingle<HalyxAssets, IAssetsProvider, IAssetsServiceInitializer>();
    container.BindSingle<HalyxPlayerCommService, IPlayerCommProvider, IPlayerCommServiceInitializer>();
    container.BindSingle<HalyxLiveOpsCalendar, ILiveOpsCalendarProvider, ILiveOpsCalendarInitializer>();
    // The analytics service takes IIAPProvider in its constructor, to refresh the catalogue after
    // a change of properties.
    container.BindSingle<HalyxBillingService, IIAPProvider, IIApServiceInitializer>();
    container.BindSingle<Halyx::HalyxStorageService, Halyx::IStorageProvider, IStorageServiceInitializer>();
}

} // namespace VornGames::Framework::VornHalyx
