/*
 * Reads, requests and cancels the erasure of the player's data over HTTP. Each callback method
 * checks its callbacks, then the session, then sends, and reports a transport failure as
 * NetworkError and a refusal or unreadable body as OtherError. The Async methods run the same
 * three through CallAsync, so both forms share one set of rules.
 */
#include "ads_privacy/privacy/erasure/Eraser.h"

#include "ads_privacy/privacy/common/GdprEvent.h"
#include "backend/HalyxException.h"

namespace Halyx {
namespace {

using VornGames::Framework::VornHalyx::CallAsync;
using enum Eraser::ErrorCode;
using enum Eraser::Erasure::ErasureState;

constexpr Logger Out{"Eraser"};

/// Throws `CodecError`.
Eraser::Erasure ParseErasure(const std::string& body) {
    const Json json = WireJson::ParseObject(body);
    // All four keys must be there, even for a state that makes no use of the dates; otherwise the
    // whole payload is refused.
    for (const char* key : {"state", "created", "lastModified", "scheduledErasure"}) {
        if (!json.contains(key))
            throw CodecError{"Malformed payload"};
    }
    const OrderedMap<std::string, Eraser::Erasure::ErasureState> states{{"SCHEDULED", StateScheduled},
                                                                        {"IN_PROGRESS", StateInProgress},
                                                                        {"SUCCEEDED", StateSucceeded},
                                                                        {"FAILED", StateFailed}};
    // A state outside the table reads as StateNotScheduled and is no error. The wire times are
    // divided by 1000 to give the seconds that Erasure promises: 1700000000500 becomes 1700000000.
    return {.State = states.GetOr(WireJson::Text(json, "state"), StateNotScheduled),
            .Created = WireJson::Integer(json, "created") / 1000,
            .LastModified = WireJson::Integer(json, "lastModified") / 1000,
            .ScheduledErasure = WireJson::Integer(json, "scheduledErasure") / 1000};
}

bool IsDone(const HttpResponse& response) {
    return response.StatusCode == 200 || response.StatusCode == 204;
}

} // namespace

void Eraser::GetErasureState(SuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, "onSuccess");
    // Both callbacks are checked before the session, because CheckSession is given onError to
    // report through.
    if (!CheckSession(Out, Require(onError, "onError"), OtherError))
        return;

    // Holds copies of the callbacks, since the response can come after this method has returned.
    const auto onResponse = [=](const HttpResponse& response) {
        // Must come before the general status test: 404 here means that there is no erasure, and
        // gives a default one, for which IsPending and IsRequested are both false.
        if (response.StatusCode == 404)
            return onSuccess({});
        if (response.StatusCode != 200)
            return onError(OtherError, response.Body);
        try {
            onSuccess(ParseErasure(response.Body));
        } catch (const CodecError&) {
            onError(OtherError, "Parse error");
        }
    };
    // bind_front fixes the code, so the transport has just the message to supply.
    HttpGet(GetSession(), NewRequest("erasure", "1", "player").Build(), onResponse,
            std::bind_front(onError, NetworkError));
}

void Eraser::RequestErasure(SuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, "onSuccess");
    if (!CheckSession(Out, Require(onError, "onError"), OtherError))
        return;

    // Logged before the request is sent, so the event marks the attempt, even if the backend then
    // refuses it.
    LogGdprEvent("erasure_requested");
    const auto onResponse = [=](const HttpResponse& response) {
        if (!IsDone(response))
            return onError(OtherError, response.Body);
        try {
            onSuccess(ParseErasure(response.Body));
        } catch (const CodecError& error) {
            onError(OtherError, fmt::format("Parse error: {}", error.what()));
        }
    };
    HttpPut(GetSession(), NewRequest("erasure", "1", "player/erase").Build(), onResponse,
            std::bind_front(onError, NetworkError));
}

void Eraser::CancelErasure(Callback<> onSuccess, ErrorCallback onError) {
    Require(onSuccess, "onSuccess");
    if (!CheckSession(Out, Require(onError, "onError"), OtherError))
        return;

    LogGdprEvent("erasure_canceled");
    const auto onResponse = [=](const HttpResponse& response) {
        // The body is not read on success, so a 204 without one will do.
        if (IsDone(response))
            onSuccess();
        else
            onError(OtherError, response.Body);
    };
    HttpPut(GetSession(), NewRequest("erasure", "1", "player/cancel").Build(), onResponse,
            std::bind_front(onError, NetworkError));
}

Task<Eraser::Erasure> Eraser::GetErasureStateAsync() {
    // The lambda uses this object, so the Eraser has to be alive when CallAsync runs it.
    return CallAsync<Erasure>([this](auto onSuccess, auto onError) { GetErasureState(onSuccess, onError); });
}

Task<Eraser::Erasure> Eraser::RequestErasureAsync() {
    return CallAsync<Erasure>([this](auto onSuccess, auto onError) { RequestErasure(onSuccess, onError); });
}

Task<> Eraser::CancelErasureAsync() {
    return CallAsync([this](auto onSuccess, auto onError) { CancelErasure(onSuccess, onError); });
}

} // namespace Halyx
