/*
 * Reads the body of a refused session request into failure details, or just the error code when it
 * cannot be decoded.
 */
#include "backend/library/session/SessionErrors.h"

#include "engine/net/codecs/WireJson.h"

namespace Halyx {

SessionFailureDetails SessionFailureDetails::Parse(SessionErrorCode code, std::string_view body) {
    try {
        const Json json = WireJson::ParseObject(body);
        // The default of -1 keeps an absent field, no ban, apart from 0, an endless one.
        const std::chrono::milliseconds until(WireJson::Integer(json, "bannedUntil", -1));
        return {code, WireJson::Text(json, "message"), WireJson::Text(json, "reasonCode"),
                until.count() > 0    ? UtcTime(until)
                : until.count() == 0 ? UtcTime::max()
                                     : UtcTime::min()};
    } catch (const CodecError&) {
        return {code};
    }
}

} // namespace Halyx
