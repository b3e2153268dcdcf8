/*
 * Stores values under a key for each player and guards them against lost updates. Each value has a
 * hash that a reader receives and sends back with the next write; if another write came between,
 * the hashes differ and the write is refused. Reading for several players uses the same lookup.
 */
#include "engine/net/codecs/Hash.h"
#include "engine/net/codecs/Hex.h"
#include "standins/backend/services/Services.h"

namespace Standins::Backend {
namespace {

constexpr std::size_t MaxPlayersInQuery = 100;

std::optional<Json> FindState(Call& call, const std::string& player, const std::string& key) {
    // The selected columns go into the answers unchanged, so their names are part of the protocol.
    return call.database.Find("SELECT key, value, encoding, hash FROM storage WHERE player = ? AND key = ?",
                              {player, key});
}

Response Read(Call& call) {
    const std::string key = call.request.GetQueryValue("key");
    if (key.empty())
        throw Refusal(400, "\"key\" is missing");
    const auto state = FindState(call, call.player, key);
    return state ? Response::Of(*state) : Response::Error(404, "No such key");
}

Response Write(Call& call) {
    auto form = call.request.GetForm();
    // The value is tested with contains because an empty one is allowed, and because operator[]
    // would add the missing field.
    if (form["key"].empty() || !form.contains("value") || (form["encoding"] != "SDKv1" && form["encoding"] != "SDKv2"))
        throw Refusal(400, "A key, a value and its encoding are needed");

    const auto stored = FindState(call, call.player, form["key"]);
    // For a key not stored yet the hash must be empty or absent. A "force" of "true" overwrites
    // whatever is there.
    if (form["force"] != "true" && form["hash"] != (stored ? WireJson::Text(*stored, "hash") : ""))
        throw Refusal(409, "The value has changed since it was read");

    // The encoding is hashed too, so the same value in another encoding counts as a change.
    const std::string hash = Engine::Hex::Encode(Engine::Hash::Sha256(form["encoding"] + form["value"]));
    call.database.Run("REPLACE INTO storage VALUES (?, ?, ?, ?, ?)",
                      {call.player, form["key"], form["value"], form["encoding"], hash});
    return Response::Of({{"hash", hash}});
}

Response ReadForPlayers(Call& call) {
    const Json body = call.request.GetJson();
    const auto& keys = WireJson::Elements(body, "keys");
    const auto& players = WireJson::Elements(body, "accountIds");
    if (keys.size() != 1 || players.empty() || players.size() > MaxPlayersInQuery)
        throw Refusal(400, "One key and a few players are needed");

    Json result = Json::array();
    // Players without the key are left out of the result.
    for (const Json& player : players)
        if (const auto state = FindState(call, player, keys.front()))
            result.push_back({{"accountId", player}, {"states", Json::array({*state})}});
    return Response::Of({{"result", result}});
}

} // namespace

void AddStorageRoutes(Router& router) {
    router.Add("GET /storage/1.0/state", Read);
    router.Add("POST /storage/1.0/state", Write);
    router.Add("POST /storage/1.0/states/query", ReadForPlayers);
}

} // namespace Standins::Backend
