/*
 * Turns the backend's JSON answer into a complete session grant with tokens, player and remote
 * parameters, and throws rather than return one without an access token.
 */
#include "backend/library/session/SessionGrant.h"

#include "backend/library/core/Logger.h"
#include "engine/net/codecs/WireJson.h"

namespace Halyx {
namespace {

using namespace WireJson;

RemoteConfiguration ReadConfiguration(const Json& json) {
    RemoteConfiguration configuration;
    for (const Json& parameter : Elements(json, "parameters")) {
        const Json& value = Member(parameter, "value");
        // Objects, arrays and nulls are logged and skipped, so one unusable parameter does not
        // fail the whole grant.
        if (value.is_primitive() && !value.is_null())
            configuration[Text(parameter, "key")] = value;
        else
            Logger{"RemoteConfiguration"}.Warning("Unsupported parameter: {}", Text(parameter, "key"));
    }
    return configuration;
}

} // namespace

SessionGrant SessionGrant::Parse(std::string_view text) {
    const Json json = ParseObject(text);
    // The lifetime becomes an absolute expiry: a clock reading of 1000 and a lifetime of 3600 give
    // 4600.
    SessionGrant grant{
        .accessToken = {Text(json, "accessToken"), Clock::GetUnixTime() + Integer(json, "accessTokenExpiresIn")},
        .refreshToken = Text(json, "refreshToken"),
        .timeSeconds = Integer(json, "timeSeconds"),
        .timeSignature = Text(json, "timeSignature"),
        .isDebugLoggingEnabled = Flag(json, "sdkDebugLoggingEnabled"),
        .configuration = ReadConfiguration(Member(json, "sdkConfiguration"))};
    if (grant.accessToken.Token.empty())
        throw CodecError("Access token is missing in response");
    // An id that is absent, negative or text leaves sessionId at 0.
    if (const Json& id = Member(json, "sessionId"); id.is_number_unsigned())
        grant.sessionId = id;
    if (const Json& player = Member(json, "player"); !player.is_null())
        grant.player = PlayerProfile::FromWire(player);
    return grant;
}

} // namespace Halyx
