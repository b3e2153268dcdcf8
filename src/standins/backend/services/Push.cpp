/*
 * Stores the token under which a player's device receives push messages, removes it again, and
 * records clicks on campaigns as events. The handlers answer with an empty object.
 */
#include "standins/backend/services/Services.h"

namespace Standins::Backend {
namespace {

Response RegisterDevice(Call& call) {
    const Json body = call.request.GetJson();
    call.database.Run("REPLACE INTO devices VALUES (?, ?, ?)",
                      {call.player, RequireText(body, "messageToken"), RequireText(body, "type")});
    return Response::Of(Json::object());
}

Response UnregisterDevice(Call& call) {
    // The body is not read: every device row of the player goes, whichever device sent the
    // request.
    call.database.Run("DELETE FROM devices WHERE player = ?", {call.player});
    return Response::Of(Json::object());
}

Response ReportClick(Call& call) {
    const std::string provider = RequireText(call.request.GetJson(), "providerType");
    // The campaign comes from the path and the provider from the body.
    RecordEvent(call, {{"type", "push_feedback"}, {"campaignId", call.path["campaign"]}, {"providerType", provider}});
    return Response::Of(Json::object());
}

} // namespace

void AddPushRoutes(Router& router) {
    router.Add("POST /push2/1/apps/{app}/devices/register", RegisterDevice);
    router.Add("POST /push2/1/apps/{app}/devices/unregister", UnregisterDevice);
    router.Add("POST /push2/2/apps/{app}/campaigns/{campaign}/feedback", ReportClick);
}

} // namespace Standins::Backend
