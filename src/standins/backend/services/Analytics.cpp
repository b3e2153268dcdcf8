/*
 * Stores the analytics events that clients send in batches, and keeps only the newest.
 * `RecordEvent` does the checking and trimming for a single event, and is visible outside so that
 * other services can record events as well.
 */
#include "standins/backend/services/Services.h"

namespace Standins::Backend {
namespace {

constexpr std::int64_t MaxStoredEvents = 5000;
constexpr std::size_t MaxEventSize = 16 << 10;

Response PostEvents(Call& call) {
    const Json body = call.request.GetJson();
    if (!body.contains("batches"))
        throw Refusal(400, "\"batches\" is missing");
    for (const Json& batch : WireJson::Elements(body, "batches"))
        for (const Json& event : WireJson::Elements(batch, "events"))
            RecordEvent(call, event);
    return Response::Of(Json::object());
}

} // namespace

void RecordEvent(Call& call, const Json& event) {
    if (!WireJson::Member(event, "type").is_string())
        throw Refusal(400, "An event has no type");
    // One that is too large is left out quietly: a refusal would make the client send its whole batch again.
    const std::string text = WireJson::Write(event);
    if (text.size() > MaxEventSize)
        return;
    call.database.Run("INSERT INTO events (player, event) VALUES (?, ?)", {call.player, text});
    // Relies on the insert just before it on the same database. After number 5001 everything up to
    // 1 goes, which leaves 5000 events for all players together.
    call.database.Run("DELETE FROM events WHERE number <= last_insert_rowid() - ?", {MaxStoredEvents});
}

void AddAnalyticsRoutes(Router& router) {
    router.Add("POST /hoarder/2/apps/{app}/events/player", PostEvents);
}

} // namespace Standins::Backend
