/*
 * Changes the calling player's data and linked networks, and looks up players by their own id or
 * by that of a network. The handlers that change something answer with the player's full
 * description, built after the change. Lookups of others go through FindPlayer and
 * DescribeToOthers, which narrows that description down.
 */
#include "standins/backend/services/Accounts.h"
#include "standins/backend/services/Services.h"

namespace Standins::Backend {
namespace {

Response SetData(Call& call) {
    const Json body = call.request.GetJson();
    const Json& data = WireJson::Member(body, "data");
    // The object replaces the stored data as a whole; nothing is merged, so a field left out is
    // gone.
    if (!data.is_object())
        throw Refusal(400, "\"data\" is missing");
    call.database.Run("UPDATE players SET data = ? WHERE id = ?", {WireJson::Write(data), call.player});
    return Response::Of(Accounts::DescribePlayer(call, call.player));
}

Response AddNetwork(Call& call) {
    const Json body = call.request.GetJson();
    const auto network = Accounts::Network::FromRequest(body);
    // A player has at most one network of a type. As this check comes first, an owner found below
    // must be somebody else.
    if (call.database.Find("SELECT 1 FROM networks WHERE player = ? AND type = ?", {call.player, network.type}))
        throw Refusal(460, "The player has such a network already");
    // Taking over a network that belongs to another player has to be asked for with the flag.
    if (!Accounts::FindOwner(call, network).empty() && !WireJson::Flag(body, "acquireNetworkIfUsed"))
        throw Refusal(409, "The network belongs to another player");
    Accounts::Link(call, call.player, network);
    return Response::Of(Accounts::DescribePlayer(call, call.player));
}

Response RemoveNetwork(Call& call) {
    // RETURNING lets one statement both delete the row and tell whether there was one.
    if (!call.database.Find("DELETE FROM networks WHERE player = ? AND type = ? RETURNING 1",
                            {call.player, call.path["type"]}))
        throw Refusal(404, "The player has no such network");
    return Response::Of(Accounts::DescribePlayer(call, call.player));
}

Response CheckNetwork(Call& call) {
    const std::string owner = Accounts::FindOwner(call, Accounts::Network::FromRequest(call.request.GetJson()));
    return Response::Of(owner.empty() ? Json::object() : Json{{"playerId", owner}});
}

// Gives an empty string when nobody has that id. "FACEBOOK_ID" with "123" looks for the owner of
// the network "facebook" with id "123", while "ID" just checks that the player exists.
std::string FindPlayer(Call& call, const std::string& idType, const std::string& id) {
    static const std::map<std::string, std::string> networkByIdType{
        {"FACEBOOK_ID", "facebook"}, {"GAMECENTER_ID", "gamecenter"}, {"DUMMY_ID", "dummy"}};
    if (idType == "ID")
        return call.database.Find("SELECT 1 FROM players WHERE id = ?", {id}) ? id : "";
    if (!networkByIdType.contains(idType))
        throw Refusal(400, "Unknown kind of id");
    return Accounts::FindOwner(call, {networkByIdType.at(idType), id});
}

Json DescribeToOthers(Call& call, const std::string& player) {
    Json described = Accounts::DescribePlayer(call, player);
    // Other players see the "public" part alone: {"public": {"level": 3}, "gold": 5} becomes
    // {"public": {"level": 3}}. Without such a part it is an empty object.
    described["data"] = Json{{"public", described["data"].value("public", Json::object())}};
    described.erase("customerId");
    return described;
}

Response QueryPlayers(Call& call) {
    const Json body = call.request.GetJson();
    Json players = Json::array();
    // Ids that nobody has are left out, so the answer can be shorter than the request and must be
    // matched by content, not by index.
    for (const Json& id : WireJson::Elements(body, "values"))
        if (const std::string player = FindPlayer(call, RequireText(body, "type"), id); !player.empty())
            players.push_back(DescribeToOthers(call, player));
    return Response::Of({{"players", players}});
}

} // namespace

void AddPlayerRoutes(Router& router) {
    router.Add("POST /session/1/apps/{app}/players/query", QueryPlayers);
    router.Add("POST /session/1/apps/{app}/networks/check", CheckNetwork);
    router.Add("PUT /session/1/apps/{app}/players/{player}", SetData);
    router.Add("POST /session/1/apps/{app}/players/{player}/networks", AddNetwork);
    router.Add("DELETE /session/1/apps/{app}/players/{player}/networks/{type}", RemoveNetwork);
}

} // namespace Standins::Backend
