/*
 * Keeps an inbox for each player, filled from the feeds and direct messages of the content. A
 * query first copies new messages into the messages table and then reads them back from there, so
 * the read and claim times belong to the player's own rows. Marking and claiming look a message up
 * in that table, so it must have been delivered by a query before. Besides the read time of single
 * messages, feedPositions holds how far the player has read each feed.
 */
#include "standins/backend/services/Services.h"

#include <limits>

namespace Standins::Backend {
namespace {

// Direct messages are kept as a feed without an id, in which a message's position is the time it arrived.
const std::string DirectFeed;
constexpr std::int64_t NoLimit = std::numeric_limits<std::int64_t>::max();

/// Puts the published messages that the player does not have yet into their inbox.
void Deliver(Call& call, const std::string& feed, const Json& messages) {
    std::int64_t position = 0;
    for (const Json& message : messages)
        call.database.Run(
            "INSERT OR IGNORE INTO messages (player, feed, id, position, content, received) VALUES (?, ?, ?, ?, ?, ?)",
            {call.player, feed, RequireText(message, "id"), feed == DirectFeed ? call.now : ++position,
             WireJson::Write(message), call.now});
}

bool IsReward(const Json& element) {
    return WireJson::Member(element, "type") == "reward";
}

Json DescribeMessage(const Database::Row& row) {
    Json message = WireJson::Parse(WireJson::Text(row, "content"));
    // A message without content elements gets a null here, over which the loop does nothing.
    for (Json& element : message["contentElements"]) {
        if (IsReward(element)) {
            element["claimTimeMs"] = row["claimedAt"];
            // A reward without its own "claimable" counts as claimable until the message has a
            // claim time.
            element["claimable"] = row["claimedAt"] == 0 && element.value("claimable", true);
        }
    }
    // The same row is told differently: a direct message by its receive and read times, one from a
    // feed by its position and feed.
    if (row["feed"] == DirectFeed)
        message.update({{"messageReceiveTimeMs", row["received"]}, {"readTimeMs", row["readAt"]}});
    else
        message.update(
            {{"feedPosition", row["position"]}, {"feedId", row["feed"]}, {"creationTimeMs", row["received"]}});
    return message;
}

// The keys name the query's bounds, which are feed positions for a feed and arrival times for
// direct messages. Both bounds are inclusive.
Json SelectMessages(Call& call, const std::string& feed, const Json& query, const char* startKey, const char* endKey) {
    const auto& ids = WireJson::Elements(query, "ids");
    const std::int64_t count = WireJson::Integer(query, "count", NoLimit);
    Json messages = Json::array();
    for (const Database::Row& row : call.database.Run(
             "SELECT * FROM messages WHERE player = ? AND feed = ? AND position BETWEEN ? AND ? ORDER BY position "
             "DESC, id",
             {call.player, feed, WireJson::Integer(query, startKey), WireJson::Integer(query, endKey, NoLimit)}))
        if (std::ssize(messages) < count && (ids.empty() || std::ranges::count(ids, row["id"]) > 0))
            messages.push_back(DescribeMessage(row));
    return messages;
}

Json DescribeFeed(const Json& feed) {
    return {{"name", WireJson::Text(feed, "name")},
            {"id", feed["id"]},
            {"properties", WireJson::Elements(feed, "properties")}};
}

Json QueryFeed(Call& call, const Json& feed, const Json& query) {
    const std::string id = feed["id"];
    // Delivery has to come before the selects below, or a newly published message would be absent
    // from this answer.
    Deliver(call, id, feed.at("messages"));
    // These ids cover the whole feed, not just the messages that the query selects.
    Json readIds = Json::array();
    for (const Json& row :
         call.database.Run("SELECT id FROM messages WHERE player = ? AND feed = ? AND readAt != 0", {call.player, id}))
        readIds.push_back(row["id"]);
    const auto read =
        call.database.Find("SELECT position FROM feedPositions WHERE player = ? AND feed = ?", {call.player, id});

    Json result = DescribeFeed(feed);
    result["state"] = {{"position", read ? WireJson::Integer(*read, "position") : 0}, {"readMessageIds", readIds}};
    result["messages"] = SelectMessages(call, id, query, "startPosition", "endPosition");
    return result;
}

Response ListFeeds(Call& call) {
    Json feeds = Json::array();
    for (const Json& feed : call.content.feeds)
        feeds.push_back(DescribeFeed(feed));
    return Response::Of({{"feeds", feeds}});
}

Response QueryMessages(Call& call) {
    const Json body = call.request.GetJson();
    Json feeds = Json::array();
    // Results follow the order of the queries. A name that matches no feed adds nothing and is not
    // an error.
    for (const Json& query : WireJson::Elements(body, "queryFeedMessages"))
        for (const Json& feed : call.content.feeds)
            if (WireJson::Text(feed, "name") == WireJson::Text(query, "name"))
                feeds.push_back(QueryFeed(call, feed, query));

    Deliver(call, DirectFeed, call.content.directMessages);
    const Json& direct = WireJson::Member(body, "queryDirectMessages");
    return Response::Of({{"feedMessageQueryResults", feeds},
                         {"directMessages", SelectMessages(call, DirectFeed, direct, "startTimeMs", "endTimeMs")}});
}

/// The message that the path names; a path without a feed names a direct one.
Database::Row RequireMessage(Call& call) {
    // The rowid is selected under a name of its own so that MarkRead and Claim can update exactly
    // this row.
    const auto row =
        call.database.Find("SELECT rowid AS number, * FROM messages WHERE player = ? AND feed = ? AND id = ?",
                           {call.player, call.path["feed"], call.path["message"]});
    if (!row)
        throw Refusal(404, "No such message");
    return *row;
}

Response MarkRead(Call& call) {
    // The condition on readAt keeps the time of the first reading when a message is marked again.
    call.database.Run("UPDATE messages SET readAt = ? WHERE rowid = ? AND readAt = 0",
                      {call.now, WireJson::Integer(RequireMessage(call), "number")});
    return {204};
}

Response MarkReadUpTo(Call& call) {
    // This moves the player's position in the feed to that of the named message and leaves the
    // read times of single messages alone.
    const std::int64_t position = WireJson::Integer(RequireMessage(call), "position");
    call.database.Run("REPLACE INTO feedPositions VALUES (?, ?, ?)", {call.player, call.path["feed"], position});
    return {204};
}

Response Claim(Call& call) {
    const Database::Row row = RequireMessage(call);
    // Claimability is decided by DescribeMessage, so the player can claim just what the inbox
    // shows as claimable. One claim time covers all rewards of the message, and a second claim
    // gets 409.
    const Json message = DescribeMessage(row);
    const auto isClaimable = [](const Json& element) { return IsReward(element) && element["claimable"] == true; };
    if (std::ranges::none_of(WireJson::Elements(message, "contentElements"), isClaimable))
        throw Refusal(409, "The message has no reward to claim");
    call.database.Run("UPDATE messages SET claimedAt = ? WHERE rowid = ?",
                      {call.now, WireJson::Integer(row, "number")});
    return {204};
}

Response ReportEvent(Call& call) {
    RecordEvent(call, call.request.GetJson());
    return {204};
}

} // namespace

void AddInboxRoutes(Router& router) {
    // The leading space separates the method from the path once the two are joined.
    const std::string player = " /playercomm/1/apps/{app}/players/{player}";
    router.Add("GET" + player + "/feeds", ListFeeds);
    router.Add("POST" + player + "/messages/query", QueryMessages);
    router.Add("PUT" + player + "/messages/{message}/mark", MarkRead);
    router.Add("PUT" + player + "/messages/{message}/claim", Claim);
    router.Add("PUT" + player + "/feeds/{feed}/messages/{message}/read", MarkRead);
    // In a feed, "mark" moves the position while "read" marks one message; for a direct message
    // "mark" does the latter.
    router.Add("PUT" + player + "/feeds/{feed}/messages/{message}/mark", MarkReadUpTo);
    router.Add("POST" + player + "/feeds/{feed}/messages/{message}/claim", Claim);
    router.Add("POST" + player + "/events", ReportEvent);
}

} // namespace Standins::Backend
