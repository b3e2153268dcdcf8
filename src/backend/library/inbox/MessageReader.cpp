/*
 * Parses the backend's JSON into feeds and messages. The text as a whole is parsed first, and an
 * error there reaches the caller. Lists then go through ReadEach, which catches errors one item at
 * a time, and nested lists do the same, so a bad content element costs its message only that
 * element.
 */
#include "backend/library/inbox/MessageReader.h"

#include "backend/library/core/Logger.h"
#include "engine/net/codecs/WireJson.h"

namespace Halyx::Inbox {
namespace {

using namespace WireJson;

// The result type of read decides what the vector holds. Order is kept and skipped items leave no
// gap, so three items with a bad second one give two.
template <class Read>
auto ReadEach(const Json& json, const std::string& key, std::string_view what, Read read) {
    std::vector<std::invoke_result_t<Read, Json>> all;
    for (const Json& each : Elements(json, key)) {
        try {
            if (!each.is_object())
                throw CodecError("Not a JSON object");
            all.push_back(read(each));
        } catch (const CodecError& error) {
            Logger{"PlayerComm"}.Warning("Failed to parse {}: {}", what, error.what());
        }
    }
    return all;
}

// Zero and negative values both give Unset, so callers need to test for only one kind of missing
// time.
UtcTime ReadTime(const Json& json, const std::string& key) {
    const std::chrono::milliseconds time(Integer(json, key));
    return time.count() > 0 ? UtcTime(time) : Unset;
}

PropertyMap ReadProperties(const Json& json) {
    PropertyMap properties;
    for (const Json& property : Elements(json, "properties"))
        properties[Text(property, "name")] = Text(property, "value");
    return properties;
}

// The type text picks the variant's alternative. The initialisers are positional, so their order
// has to follow the fields in Messages.h.
decltype(ContentElement::Content) ReadContent(const Json& json) {
    const std::string type = Text(json, "type");
    if (type == "link")
        return LinkContentElement{Text(json, "url")};
    if (type == "text")
        return TextContentElement{Text(json, "value")};
    if (type == "reward")
        return RewardContentElement{Text(json, "productName"), Integer(json, "productQuantity"),
                                    Flag(json, "claimable"), Integer(json, "claimTimeMs")};
    if (type == "asset")
        return AssetContentElement{Text(json, "assetId"), Text(json, "assetUrl"), Text(json, "assetMimeType"),
                                   Integer(json, "assetSize")};
    if (type == "survey")
        return SurveyContentElement{Text(json, "surveyId"), Text(json, "surveyUrl"),
                                    ReadTime(json, "completionTimeMs")};
    if (type == "custom")
        return CustomContentElement{};
    // Makes ReadEach skip this element, so a new type on the server doesn't cost the player the
    // message.
    throw CodecError("Unknown content element type " + type);
}

ContentElement ReadElement(const Json& json) {
    return {Text(json, "name"), Text(json, "typeDefinitionName"), ReadProperties(json), ReadContent(json)};
}

// Reads what both kinds of message share; the callers fill in the rest.
template <class Kind>
std::shared_ptr<Kind> ReadMessage(const Json& json) {
    auto message = std::make_shared<Kind>();
    message->Name = Text(json, "name");
    message->Id = Text(json, "id");
    // URL resolution removes "." and ".." as path segments, and percent-encoding leaves dots
    // alone, so such an id could not name a message in an endpoint.
    if (message->Id.empty() || message->Id == "." || message->Id == "..")
        throw CodecError("The message has no usable id");
    message->Properties = ReadProperties(json);
    message->ContentElements = ReadEach(json, "contentElements", "content element", ReadElement);
    const Json& times = Member(json, "schedule");
    const Schedule schedule{ReadTime(times, "startTimeMs"), ReadTime(times, "endTimeMs"),
                            Flag(times, "usePlayerLocalTimezone")};
    // One set time is enough. Without either, the schedule stays absent, even if the time zone
    // flag is on.
    if (schedule.Start != Unset || schedule.End != Unset)
        message->Schedule = schedule;
    return message;
}

std::shared_ptr<DirectMessage> ReadDirectMessage(const Json& json) {
    auto message = ReadMessage<DirectMessage>(json);
    message->MessageReceiveTime = ReadTime(json, "messageReceiveTimeMs");
    // Unset here means that the message is still unread.
    message->ReadTime = ReadTime(json, "readTimeMs");
    return message;
}

FeedInfo ReadFeedInfo(const Json& json) {
    return {Text(json, "name"), Text(json, "id"), ReadProperties(json)};
}

Feed ReadFeed(const Json& json) {
    const Json& state = Member(json, "state");
    Feed feed{ReadFeedInfo(json)};
    // Has to come before the messages, whose IsMessageRead is looked up in ReadIds. Ids that are
    // not strings are passed over.
    for (const Json& id : Elements(state, "readMessageIds"))
        if (id.is_string())
            feed.ReadIds.push_back(id);
    // Keeps the order of arrival; sorting by position is left to MessageCache.
    feed.Messages = ReadEach(json, "messages", "feed message", [&](const Json& each) {
        auto message = ReadMessage<FeedMessage>(each);
        // MessageCache finds a message's feed by comparing this with the feed's Id.
        message->FeedId = Text(each, "feedId");
        message->FeedPosition = Integer(each, "feedPosition");
        message->CreationTime = ReadTime(each, "creationTimeMs");
        // With the state's position at 5, messages at 4 and 5 are read and one at 6 is not.
        message->IsFeedIndexRead = message->FeedPosition <= Integer(state, "position");
        message->IsMessageRead = std::ranges::count(feed.ReadIds, message->Id) > 0;
        return message;
    });
    return feed;
}

} // namespace

std::vector<FeedInfo> ReadFeedList(std::string_view text) {
    return ReadEach(ParseObject(text), "feeds", "feed info", ReadFeedInfo);
}

QueryResult ReadQueryResult(std::string_view text) {
    // Both lists come from this one parse. Text that is no JSON object throws here, outside
    // ReadEach, so it is never taken for an empty inbox.
    const Json json = ParseObject(text);
    return {ReadEach(json, "directMessages", "direct message", ReadDirectMessage),
            ReadEach(json, "feedMessageQueryResults", "feed", ReadFeed)};
}

} // namespace Halyx::Inbox
