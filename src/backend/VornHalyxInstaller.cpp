#include "backend/VornHalyxInstaller.h"

#include "backend/HalyxHandler.h"
#include "backend/calendar/HalyxLiveOpsCalendar.h"
#include "backend/configuration/HalyxAppConfiguration.h"
#include "backend/session/HalyxSessionService.h"
#include "backend/store/HalyxBillingService.h"

namespace VornGames::Framework::VornHalyx {

void VornHalyxInstaller::Install(DiContainer& container) {
    container.BindSingle<SessionAdapterFactory>();
    container.BindSingle<SignIn::ServerRequestHandler>();
    container.BindSingle<HalyxSessionService, ISessionProvider, ISessionInitializer>();
    container.BindSingle<HalyxHandler, IHalyxHandlerProvider, IHalyxHandlerInitializer>();
    container.BindSingle<HalyxAppConfiguration, IAppConfigurationProvider, IAppConfigurationInitializer>();
    container.BindSingle<HalyxLiveOpsCalendar, ILiveOpsCalendarProvider, ILiveOpsCalendarInitializer>();
    container.BindSingle<HalyxBillingService, IIAPProvider, IIApServiceInitializer>();
}

} // namespace VornGames::Framework::VornHalyx
