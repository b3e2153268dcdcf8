/*
 * Keeps players, their tokens and their linked networks in the database. Tokens and network
 * credentials are stored only as SHA-256 fingerprints, so a lookup hashes what the client sent and
 * compares the hashes. A token in plain text exists only in the return value of the function that
 * issues it. Failed lookups throw a `Refusal` with the status to answer, except in `FindOwner`,
 * where having no owner is a normal result.
 */
#include "standins/backend/services/Accounts.h"

#include "engine/net/codecs/Base64.h"
#include "engine/net/codecs/Entropy.h"
#include "engine/net/codecs/Hash.h"
#include "engine/net/codecs/Hex.h"

#include <fmt/format.h>

namespace Standins::Backend::Accounts {
namespace {

using namespace Engine;

// Serves both as the list of accepted types in `FromRequest` and as the member names in
// `DescribePlayer`. Removing an entry would make `at` throw there for players who still have such
// a network linked.
const std::map<std::string, std::string> playerMemberByNetwork{
    {"facebook", "facebookNetworkId"},
    {"gamecenter", "gameCenterNetworkId"},
    {"dummy", "dummyNetworkId"},
    {"qelmoid", "qelmoNetworkId"},
    {"google", "googleNetworkId"},
    {"googleplaygames", "googlePlayGamesNetworkId"},
    {"signinwithapple", "signInWithAppleNetworkId"},
    {"steam", "steamNetworkId"},
};

std::string Fingerprint(std::string_view secret) {
    return Hex::Encode(Hash::Sha256(secret));
}

} // namespace

Network Network::FromRequest(const Json& json) {
    const std::string type = RequireText(json, "type");
    const Json& credentials = WireJson::Member(json, "credentials");
    if (!playerMemberByNetwork.contains(type) || credentials.empty())
        throw Refusal(400, "Unknown network or missing credentials");
    // The id is the hash of the credentials as written JSON, so the same account is found again
    // only when they serialize to the same text.
    return {type, Fingerprint(WireJson::Write(credentials))};
}

std::string CreatePlayer(Call& call) {
    std::string player = Entropy::NewGuid();
    call.database.Run("INSERT INTO players (id, customerId, created) VALUES (?, ?, ?)",
                      {player, Entropy::NewGuid(), call.now});
    return player;
}

Json DescribePlayer(Call& call, const std::string& player) {
    auto found = call.database.Find("SELECT id, customerId, created, data FROM players WHERE id = ?", {player});
    if (!found)
        throw Refusal(410, "The player was erased");
    Json described = std::move(*found);
    // The column holds JSON as text. Parsing it sends it as a nested value and not as a quoted
    // string.
    described["data"] = WireJson::Parse(WireJson::Text(described, "data"));
    described["migrated"] = false;
    for (const Json& network : call.database.Run("SELECT type, id FROM networks WHERE player = ?", {player}))
        described[playerMemberByNetwork.at(network["type"])] = network["id"];
    return described;
}

std::string FindOwner(Call& call, const Network& network) {
    const auto found =
        call.database.Find("SELECT player FROM networks WHERE type = ? AND id = ?", {network.type, network.id});
    return found ? WireJson::Text(*found, "player") : "";
}

void Link(Call& call, const std::string& player, const Network& network) {
    // No columns are named, so the values must follow the table's order. A row that collides on a
    // unique key is replaced.
    call.database.Run("REPLACE INTO networks VALUES (?, ?, ?)", {player, network.type, network.id});
}

std::string IssueAccessToken(Call& call, const std::string& player) {
    std::string token = Entropy::NewToken();
    call.database.Run("DELETE FROM accessTokens WHERE expires < ?", {call.now});
    // `call.now` is in milliseconds. A token issued at 1,000,000 expires at 4,600,000 and is still
    // accepted in that very millisecond: the cleanup above uses `<` where `Authenticate` uses
    // `>=`.
    call.database.Run("INSERT INTO accessTokens VALUES (?, ?, ?)",
                      {Fingerprint(token), player, call.now + AccessTokenSeconds * 1000});
    return token;
}

std::string IssueRefreshToken(Call& call, const std::string& player) {
    std::string token = Entropy::NewToken();
    call.database.Run("INSERT INTO refreshTokens VALUES (?, ?)", {Fingerprint(token), player});
    return token;
}

std::string Authenticate(Call& call) {
    const auto found = call.database.Find("SELECT player FROM accessTokens WHERE hash = ? AND expires >= ?",
                                          {Fingerprint(call.request.GetHeader("qelmo-access-token")), call.now});
    if (!found)
        throw Refusal(401, "The access token is unknown or has expired");
    return WireJson::Text(*found, "player");
}

std::string Recognize(Call& call, const std::string& refreshToken) {
    const auto found =
        call.database.Find("SELECT player FROM refreshTokens WHERE hash = ?", {Fingerprint(refreshToken)});
    if (!found)
        throw Refusal(404, "No such player");
    return WireJson::Text(*found, "player");
}

std::string Sign(const Call& call, std::string_view text) {
    // Pads the secret on the right with "=" to 32 characters, so one of 30 gets two, and a longer
    // one stays as it is. The client must build the same key, or the signatures differ.
    return Base64::Encode(Hash::HmacSha256(fmt::format("{:=<32}", call.clientSecret), text), Base64::Form::Url);
}

} // namespace Standins::Backend::Accounts
