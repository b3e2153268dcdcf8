#include "backend/library/inbox/PlayerComm.h"

#include "backend/library/session/Session.h"

namespace Halyx {
namespace {

using namespace Inbox;
using enum PlayerComm::ErrorCode;

constexpr Logger Out{"PlayerComm"};

std::int64_t ToMillis(UtcTime time) {
    return time.time_since_epoch().count();
}

const FeedMessage* AsFeedMessage(const Message& message) {
    return dynamic_cast<const FeedMessage*>(&message);
}

std::string GetMessagePath(const Message& message, std::string_view action) {
    const FeedMessage* inFeed = AsFeedMessage(message);
    return fmt::format("{}messages/{}/{}", inFeed ? "feeds/" + Url::EncodeSegment(inFeed->FeedId) + "/" : "",
                       Url::EncodeSegment(message.Id), action);
}

template <class Messages>
void TakeContentFrom(const Messages& received, Message& message) {
    if (const auto fresh = std::ranges::find(received, message.Id, &Message::Id); fresh != received.end()) {
        message.ContentElements = (*fresh)->ContentElements;
        message.Schedule = (*fresh)->Schedule;
        message.Properties = (*fresh)->Properties;
    }
}

void StampRewards(Message& message) {
    for (ContentElement& element : message.ContentElements)
        if (auto* reward = std::get_if<RewardContentElement>(&element.Content))
            reward->ClaimTimeMs = ToMillis(Clock::GetUtcNow());
}

void ReportNoResponse(std::string_view name, const PlayerComm::ErrorCallback& onError, const std::string& reason) {
    Out.Warning("{} failed with error: {}", name, reason);
    onError(ErrorNetwork, reason);
}

} // namespace

PlayerComm::PlayerComm(Ref<Session> session, int maxFetchMessageNumber)
    : AsyncService(std::move(session)), _maxFetchMessageNumber(maxFetchMessageNumber) {}

void PlayerComm::FetchAvailableFeeds(FetchAvailableFeedsSuccessCallback onSuccess, ErrorCallback onError) {
    Require(onSuccess, "onSuccess");
    if (!CheckSession(Out, Require(onError, "onError"), ErrorOther))
        return;
    const auto read = [onSuccess](const std::string& body) { onSuccess(ReadFeedList(body)); };
    Fetch(HttpMethod::Get, NewInboxRequest("feeds").Build(), "FetchAvailableFeeds", read, std::move(onError));
}

void PlayerComm::Sync(SuccessCallback onSuccess, ErrorCallback onError) {
    if (!CanRequest(onSuccess, onError))
        return;
    const Json limit =
        _lastSync == Unset && _maxFetchMessageNumber > 0 ? Json{{"count", _maxFetchMessageNumber}} : Json::object();
    Json direct = limit;
    if (const DirectMessages& cached = _cache.GetDirectMessages();
        !cached.empty() && cached.front()->MessageReceiveTime != Unset)
        direct["startTimeMs"] = ToMillis(cached.front()->MessageReceiveTime) + 1;

    Json feeds = Json::array();
    for (const std::string& name : FeedNames) {
        Json& query = feeds.emplace_back(Json{{"name", name}});
        if (const Feed* cached = _cache.FindFeed(name); cached && !cached->Messages.empty())
            query["startPosition"] = cached->Messages.front()->FeedPosition + 1;
        query.update(limit);
    }

    const auto read = [this, onSuccess](const std::string& body) {
        _cache.Merge(ReadQueryResult(body));
        _lastSync = Clock::GetUtcNow();
        onSuccess();
    };
    Fetch(HttpMethod::Post, BuildQuery(direct, feeds), "FetchMessages", read, std::move(onError));
}

void PlayerComm::Sync(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    if (!CanRequestFor(message, "Sync", onSuccess, onError))
        return;
    const FeedMessage* inFeed = AsFeedMessage(*message);
    const Json ids = Json::array({message->Id});
    const HttpRequest request =
        inFeed ? BuildQuery(Json::object(), Json::array({{{"name", _cache.GetFeedName(inFeed->FeedId)}, {"ids", ids}}}))
               : BuildQuery({{"ids", ids}}, Json::array());
    const auto read = [message, onSuccess](const std::string& body) {
        const QueryResult result = ReadQueryResult(body);
        if (!AsFeedMessage(*message))
            TakeContentFrom(result.directMessages, *message);
        for (const Feed& feed : result.feeds)
            TakeContentFrom(feed.Messages, *message);
        onSuccess();
    };
    Fetch(HttpMethod::Post, request, "FetchMessages", read, std::move(onError));
}

void PlayerComm::MarkMessageAsRead(MessagePtr message, MessageStatusUpdateMode readMode, SuccessCallback onSuccess,
                                   ErrorCallback onError) {
    if (!CanRequestFor(message, "MarkMessageAsRead", onSuccess, onError))
        return;
    const auto mark = [&](std::string_view action, std::string_view name, auto apply) {
        const auto onAgreed = [apply, onSuccess] {
            apply();
            onSuccess();
        };
        Command(HttpMethod::Put, NewInboxRequest(GetMessagePath(*message, action)).Build(), name, onAgreed, onError);
    };
    const auto inFeed = std::dynamic_pointer_cast<FeedMessage>(message);
    if (const auto direct = std::dynamic_pointer_cast<DirectMessage>(message))
        mark("mark", "MarkDirectMessageAsRead", [direct] { direct->ReadTime = Clock::GetUtcNow(); });
    else if (readMode == MessageStatusUpdateMode::ReadSingleMessage)
        mark("read", "MarkFeedMessageAsRead", [this, inFeed] { _cache.MarkSingle(*inFeed); });
    else
        mark("mark", "MarkFeedReadPosition", [this, inFeed] { _cache.MarkUpTo(*inFeed); });
}

void PlayerComm::ClaimMessageReward(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    if (!CanRequestFor(message, "ClaimMessageReward", onSuccess, onError))
        return;
    const bool isInFeed = AsFeedMessage(*message);
    HalyxRequest::Builder request = NewInboxRequest(GetMessagePath(*message, "claim"));
    if (isInFeed)
        request.SetBody({{"match", GetSession().GetMatchVariables()}});
    const auto onAgreed = [message, onSuccess] {
        StampRewards(*message);
        onSuccess();
    };
    Command(isInFeed ? HttpMethod::Post : HttpMethod::Put, request.Build(), "ClaimReward", onAgreed,
            std::move(onError));
}

void PlayerComm::ReportViewEvent(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) {
    if (CanRequestFor(message, "ReportViewEvent", onSuccess, onError))
        Command(HttpMethod::Post, NewInboxRequest("events").SetBody(DescribeEvent(*message, "VIEW")).Build(),
                "Report Event", onSuccess, onError);
}

void PlayerComm::ReportSurveyOpenedEvent(MessagePtr message, const std::string& contentElemName,
                                         SuccessCallback onSuccess, ErrorCallback onError) {
    if (!CanRequestFor(message, "ReportSurveyOpenedEvent", onSuccess, onError))
        return;
    for (const ContentElement& element : message->ContentElements) {
        const auto* survey = std::get_if<SurveyContentElement>(&element.Content);
        if (!survey || element.Name != contentElemName)
            continue;
        Json event = DescribeEvent(*message, "SURVEY_OPEN");
        event.update({{"surveyId", survey->Id}, {"surveyUrl", survey->Url}, {"contentElementName", contentElemName}});
        return Command(HttpMethod::Post, NewInboxRequest("events").SetBody(event).Build(), "Report Event", onSuccess,
                       onError);
    }
    throw std::invalid_argument("Not a survey element: " + contentElemName);
}

bool PlayerComm::CanRequest(const SuccessCallback& onSuccess, const ErrorCallback& onError) {
    Require(onSuccess, "onSuccess");
    return CheckSession(Out, Require(onError, "onError"), ErrorOther);
}

bool PlayerComm::CanRequestFor(const MessagePtr& message, std::string_view operation, const SuccessCallback& onSuccess,
                               const ErrorCallback& onError) {
    if (!CanRequest(onSuccess, onError))
        return false;
    if (AsFeedMessage(*Require(message, "message")) || std::dynamic_pointer_cast<DirectMessage>(message))
        return true;
    Out.Warning("{}: Invalid message object", operation);
    PostEvent([onError] { onError(ErrorInvalidParameters, "Invalid message object"); });
    return false;
}

HalyxRequest::Builder PlayerComm::NewInboxRequest(const std::string& subPath) const {
    const std::string playerId = GetSession().GetAccountId();
    if (playerId.empty())
        throw std::logic_error("Session does not have a valid player ID yet!");
    return NewRequest("playercomm", "1", "players/" + Url::EncodeSegment(playerId) + "/" + subPath);
}

HttpRequest PlayerComm::BuildQuery(Json direct, const Json& feeds) const {
    Json body{{"queryDirectMessages", std::move(direct)}};
    if (!feeds.empty())
        body["queryFeedMessages"] = feeds;
    body["match"] = GetSession().GetMatchVariables();
    return NewInboxRequest("messages/query").SetBody(body).Build();
}

Json PlayerComm::DescribeEvent(const Message& message, std::string_view action) const {
    const FeedMessage* inFeed = AsFeedMessage(message);
    Json event{{"eventTime", ToMillis(Clock::GetUtcNow())},
               {"type", fmt::format("{}_MESSAGE_{}", inFeed ? "FEED" : "DIRECT", action)},
               {"messageId", message.Id}};
    if (!message.Name.empty())
        event["messageName"] = message.Name;
    if (inFeed)
        event.update({{"feedName", _cache.GetFeedName(inFeed->FeedId)}, {"feedId", inFeed->FeedId}});
    return event;
}

void PlayerComm::Fetch(HttpMethod method, HttpRequest request, std::string_view name,
                       std::function<void(const std::string&)> read, ErrorCallback onError) {
    const auto onResponse = [read, onError](const HttpResponse& response) {
        if (response.StatusCode != 200)
            return onError(ErrorOther, response.Body);
        try {
            read(response.Body);
        } catch (const CodecError& error) {
            Out.Warning("Parsing failed: {}", error.what());
            onError(ErrorOther, error.what());
        }
    };
    Send(method, std::move(request), onResponse, std::bind_front(ReportNoResponse, name, onError));
}

void PlayerComm::Command(HttpMethod method, HttpRequest request, std::string_view name, std::function<void()> onAgreed,
                         ErrorCallback onError) {
    const auto onResponse = [=](const HttpResponse& response) {
        if (response.StatusCode == 200 || response.StatusCode == 204)
            return onAgreed();
        if (response.StatusCode == 404)
            return onError(ErrorInvalidParameters, response.Body);
        Out.Warning("{} failed with error: {:.200}", name, response.Body);
        onError(ErrorOther, response.Body);
    };
    Send(method, std::move(request), onResponse, std::bind_front(ReportNoResponse, name, onError));
}

} // namespace Halyx
