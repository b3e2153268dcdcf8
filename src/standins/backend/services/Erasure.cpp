/*
 * Lets a player schedule the erasure of their account, look at its state and cancel it. A row
 * moves from SCHEDULED to IN_PROGRESS to SUCCEEDED; the requests create, read and delete rows,
 * while CarryOutErasures moves them on by comparing their times with call.now. Times are in
 * milliseconds.
 */
#include "standins/backend/services/Services.h"

namespace Standins::Backend {
namespace {

constexpr std::int64_t Hour = 3'600'000;
constexpr std::int64_t TimeToThinkAgain = 14 * 24 * Hour;
constexpr std::int64_t TimeToErase = Hour;

std::optional<Json> FindRecord(Call& call) {
    return call.database.Find("SELECT state, created, lastModified, scheduledErasure FROM erasures WHERE player = ?",
                              {call.player});
}

Response GetState(Call& call) {
    const auto record = FindRecord(call);
    return record ? Response::Of(*record) : Response::Error(404, "No erasure is scheduled");
}

Response Schedule(Call& call) {
    // A row that conflicts with a stored one is ignored, so asking again does not push an earlier
    // date back.
    call.database.Run("INSERT OR IGNORE INTO erasures VALUES (?1, 'SCHEDULED', ?2, ?2, ?3)",
                      {call.player, call.now, call.now + TimeToThinkAgain});
    return GetState(call);
}

Response Cancel(Call& call) {
    // Cancelling works until the state leaves SCHEDULED. Without a record there is nothing to
    // delete and the answer is still 204.
    if (const auto record = FindRecord(call); record && record->at("state") != "SCHEDULED")
        throw Refusal(409, "Erasure can not be cancelled");
    call.database.Run("DELETE FROM erasures WHERE player = ?", {call.player});
    return {204};
}

} // namespace

void CarryOutErasures(Call& call) {
    call.database.Run("UPDATE erasures SET state = 'IN_PROGRESS', lastModified = ?1 "
                      "WHERE state = 'SCHEDULED' AND scheduledErasure <= ?1",
                      {call.now});
    // This follows the first update, so a record that is overdue by more than TimeToErase passes
    // through both states in one call. The erasures row itself stays, as SUCCEEDED.
    for (const Json& erased :
         call.database.Run("UPDATE erasures SET state = 'SUCCEEDED', lastModified = ?1 "
                           "WHERE state = 'IN_PROGRESS' AND scheduledErasure + ?2 <= ?1 RETURNING player",
                           {call.now, TimeToErase})) {
        const std::string player = erased["player"];
        call.database.Run("DELETE FROM players WHERE id = ?", {player});
        call.database.Run("DELETE FROM accessTokens WHERE player = ?", {player});
    }
}

void AddErasureRoutes(Router& router) {
    router.Add("GET /erasure/1/apps/{app}/player", GetState);
    router.Add("PUT /erasure/1/apps/{app}/player/erase", Schedule);
    router.Add("PUT /erasure/1/apps/{app}/player/cancel", Cancel);
}

} // namespace Standins::Backend
