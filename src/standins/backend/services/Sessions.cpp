/*
 * Opens sessions for new players, for owners of a network and for holders of a refresh token. Each
 * handler first has ReadSignedBody check the request, then settles who the player is, and ends in
 * OpenSession, which issues the access token and builds the answer. The player is handed on as an
 * argument, since call.player is not used here.
 */
#include "engine/net/codecs/Base64.h"
#include "engine/net/codecs/Hash.h"
#include "standins/backend/services/Accounts.h"
#include "standins/backend/services/Services.h"

namespace Standins::Backend {
namespace {

/// The body of a session request, once its signature shows that it comes from our game.
Json ReadSignedBody(Call& call) {
    Json body = call.request.GetJson();
    const std::string environment = RequireText(body, "env");
    // The signature covers the text of "env" as it was sent, so it is compared before decoding.
    if (!Engine::Hash::AreEqual(RequireText(body, "signature"), Accounts::Sign(call, environment)))
        throw Refusal(403, "The signature does not match");
    const Json described = WireJson::ParseObject(Engine::Base64::Decode(environment));
    // The app id inside the signed text ties the request to one app; the path alone is not part of
    // what was signed.
    if (WireJson::Text(WireJson::Member(described, "app"), "appId") != call.path["app"])
        throw Refusal(400, "The request was signed for another app");
    return body;
}

Response OpenSession(Call& call, const std::string& player, const std::string& refreshToken) {
    const Json described = Accounts::DescribePlayer(call, player);
    // The session id is the player's own count: after four sessions the next one is 5. value()
    // throws if the player has no row.
    const auto count =
        call.database.Find("UPDATE players SET sessions = sessions + 1 WHERE id = ? RETURNING sessions", {player});
    // The number sent and the number signed must be the same, so both use this value, rounded down
    // to whole seconds.
    const std::int64_t seconds = call.now / 1000;
    return Response::Of({{"accessToken", Accounts::IssueAccessToken(call, player)},
                         {"accessTokenExpiresIn", Accounts::AccessTokenSeconds},
                         {"refreshToken", refreshToken},
                         {"sessionId", count.value().at("sessions")},
                         {"player", described},
                         {"timeSeconds", seconds},
                         {"timeSignature", Accounts::Sign(call, std::to_string(seconds))},
                         {"sdkDebugLoggingEnabled", false},
                         {"sdkConfiguration", {{"parameters", Json::array()}}}});
}

Response Register(Call& call) {
    // Called for its checks alone; nothing else in the body is needed for a new player.
    ReadSignedBody(call);
    const std::string player = Accounts::CreatePlayer(call);
    return OpenSession(call, player, Accounts::IssueRefreshToken(call, player));
}

Response Login(Call& call) {
    const Json body = ReadSignedBody(call);
    const auto network = Accounts::Network::FromRequest(WireJson::Member(body, "network"));
    std::string player = Accounts::FindOwner(call, network);
    // The first login with an unknown network creates its player. The link makes the next login
    // find that player again.
    if (player.empty()) {
        player = Accounts::CreatePlayer(call);
        Accounts::Link(call, player, network);
    }
    return OpenSession(call, player, Accounts::IssueRefreshToken(call, player));
}

// The refresh token stays the same: replacing it would lock out a player whose answer got lost.
Response Refresh(Call& call) {
    const std::string refreshToken = RequireText(ReadSignedBody(call), "refreshToken");
    return OpenSession(call, Accounts::Recognize(call, refreshToken), refreshToken);
}

} // namespace

void AddSessionRoutes(Router& router) {
    // These routes are public because a caller has no access token before a session is open.
    router.AddPublic("POST /session/1/apps/{app}/sessions/register", Register);
    router.AddPublic("POST /session/1/apps/{app}/sessions/login", Login);
    router.AddPublic("POST /session/1/apps/{app}/sessions/refresh", Refresh);
}

} // namespace Standins::Backend
