#pragma once

#include "standins/backend/Router.h"

// Each of the backend's services is one file here, and shows itself only through its routes.
namespace Standins::Backend {

void AddSessionRoutes(Router& router);
void AddPlayerRoutes(Router& router);
void AddConfigurationRoutes(Router& router);
void AddCalendarRoutes(Router& router);
void AddStorageRoutes(Router& router);
void AddAnalyticsRoutes(Router& router);
void AddDownloadRoutes(Router& router);
void AddInboxRoutes(Router& router);
void AddPushRoutes(Router& router);
void AddConsentRoutes(Router& router);
void AddErasureRoutes(Router& router);
void AddPageRoutes(Router& router);

/// Keeps one event of the calling player; the oldest make room for it.
void RecordEvent(Call& call, const Json& event);
/// Erases the players whose time has come.
void CarryOutErasures(Call& call);

} // namespace Standins::Backend
