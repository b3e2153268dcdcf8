/*
 * Turns the callback-based inbox client into tasks that can be awaited, and answers questions
 * about messages from the client's cache. InitAsync creates the client, FetchFeeds fills its list
 * of feed names, and Sync refreshes the messages; the getters then copy out of the cache without a
 * request. HasNewMessage and LogMessages walk the feeds by that list, so a feed that is not named
 * in it goes unnoticed. Errors reported by the inbox are logged here and do not reach the callers
 * of these tasks, while other exceptions pass through.
 */
#include "backend/inbox/HalyxPlayerCommService.h"

#include "backend/HalyxException.h"
#include "backend/library/core/Browser.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornHalyx {
namespace {

namespace VornLog = Common::VornLog;
using namespace Halyx::Inbox;
using Halyx::PlayerComm;
using InboxError = HalyxException<PlayerComm::ErrorCode>;

constexpr std::string_view TAG = "HalyxPlayerComm";

// Awaits the call and maps an inbox error to false. The task and both lines are taken by value, so
// they live in the coroutine itself; ShowSurvey relies on this, as it does not wait for the
// result.
Task<bool> Succeeds(Task<> call, std::string successLine, std::string failureLine) {
    try {
        co_await call;
        VornLog::Log(TAG, successLine);
        co_return true;
    } catch (const InboxError& error) {
        VornLog::LogWarning(TAG, "{}: {} - {}", failureLine, EnumName(error.ErrorCode), error.what());
        co_return false;
    }
}

// Serves feed messages and direct messages alike, since it needs nothing but an Id behind each
// pointer. The ids come out as one JSON array, and an empty list as [].
template <class Messages>
std::string ListIds(const Messages& messages) {
    Json ids = Json::array();
    for (const auto& message : messages)
        ids.push_back(message->Id);
    return WireJson::Write(ids);
}

} // namespace

Task<> HalyxPlayerCommService::InitAsync() {
    // A second call keeps the existing client, and with it the feed names and messages it already
    // holds.
    if (IsReady())
        co_return;
    try {
        _playerComm = Make<PlayerComm>(_sessionService->Get()->GetAdaptee());
    } catch (const std::exception& error) {
        VornLog::Log(TAG, "Failed to initialize Halyx PlayerComm: {}", error.what());
        throw;
    }
}

Task<> HalyxPlayerCommService::FetchFeeds() {
    VornLog::Log(TAG, "Message feed list fetch from Halyx started");
    try {
        const auto feeds = co_await CallAsync<std::vector<FeedInfo>>(
            [&](auto... callbacks) { _playerComm->FetchAvailableFeeds(callbacks...); });
        // Cleared only once an answer is here, so a failed fetch keeps the earlier names.
        _playerComm->FeedNames.clear();
        std::ranges::transform(feeds, std::back_inserter(_playerComm->FeedNames), &FeedInfo::Name);
        VornLog::Log(TAG, "Message feed list fetch is successful");
    } catch (const InboxError&) {
        VornLog::LogWarning(TAG, "Could not retrieve feed list");
    }
    VornLog::Log(TAG, "Message feed list fetch from Halyx ended");
}

// Needs InitAsync first, as the client is used without a check. The messages are logged only after
// a sync that worked.
Task<> HalyxPlayerCommService::Sync() {
    VornLog::Log(TAG, "Message sync from Halyx started");
    try {
        co_await CallAsync([&](auto... callbacks) { _playerComm->Sync(callbacks...); });
        LogMessages();
    } catch (const InboxError& error) {
        VornLog::LogWarning(TAG, "Message issue {} - {}", EnumName(error.ErrorCode), error.what());
    }
    VornLog::Log(TAG, "Message sync from Halyx ended");
}

void HalyxPlayerCommService::SyncMessage(MessagePtr message, PlayerComm::SuccessCallback onSuccess,
                                         PlayerComm::ErrorCallback onError) {
    _playerComm->Sync(std::move(message), std::move(onSuccess), std::move(onError));
}

std::vector<std::string> HalyxPlayerCommService::GetFeedNames() const {
    return IsReady() ? _playerComm->FeedNames : std::vector<std::string>{};
}

std::optional<Feed> HalyxPlayerCommService::GetFeed(std::string_view feedName) const {
    // Nothing comes back both before InitAsync and for a name that the cache does not know;
    // callers cannot tell the two apart.
    const Feed* feed = IsReady() ? _playerComm->GetCache().FindFeed(feedName) : nullptr;
    return feed ? std::optional(*feed) : std::nullopt;
}

FeedMessages HalyxPlayerCommService::GetFeedMessages(std::string_view feedName) const {
    // An unknown feed reads as one without messages, which lets HasNewMessage go through the names
    // without checking each.
    return GetFeed(feedName).value_or(Feed{}).Messages;
}

DirectMessages HalyxPlayerCommService::GetDirectMessages() const {
    return IsReady() ? _playerComm->GetCache().GetDirectMessages() : DirectMessages{};
}

bool HalyxPlayerCommService::HasNewMessage() const {
    // An empty list counts as all read, so an inbox without messages has nothing new. The feeds
    // are looked at only when every direct message is read; a single unread message in one feed is
    // then enough for true.
    const auto isAllRead = [this](const std::string& feed) {
        return std::ranges::all_of(GetFeedMessages(feed), &FeedMessage::IsMessageRead);
    };
    return !std::ranges::all_of(GetDirectMessages(), &DirectMessage::IsMarkedAsRead) ||
           !std::ranges::all_of(GetFeedNames(), isAllRead);
}

Task<bool> HalyxPlayerCommService::MarkMessageAsRead(MessagePtr message) {
    const auto mark = [&](auto... callbacks) {
        _playerComm->MarkMessageAsRead(message, PlayerComm::MessageStatusUpdateMode::ReadSingleMessage, callbacks...);
    };
    // The order matters: when the service is not ready, the right side is not evaluated and the
    // missing client is not touched. False therefore means either not ready or refused by the
    // inbox.
    co_return IsReady() &&
        co_await Succeeds(CallAsync(mark), "Message marked as read successfully", "Message read status marking failed");
}

Task<bool> HalyxPlayerCommService::ClaimMessageReward(MessagePtr message) {
    const auto claim = [&](auto... callbacks) { _playerComm->ClaimMessageReward(message, callbacks...); };
    co_return IsReady() &&
        co_await Succeeds(CallAsync(claim), "Message reward claimed successfully", "Message reward claim failed");
}

Task<bool> HalyxPlayerCommService::ReportViewEvent(MessagePtr message) {
    const auto report = [&](auto... callbacks) { _playerComm->ReportViewEvent(message, callbacks...); };
    co_return IsReady() &&
        co_await Succeeds(CallAsync(report), "Message view reported successfully", "Message view report failed");
}

void HalyxPlayerCommService::ShowSurvey(MessagePtr message, Callback<> onOpen, Callback<> onClose,
                                        Callback<> onComplete) {
    const ContentElement* element = message->FindElement<SurveyContentElement>();
    if (!element)
        return VornLog::Log(TAG, "This message doesn't contains any survey!");
    // The element was searched for by this content type, so the get matches what it holds.
    const std::string& url = std::get<SurveyContentElement>(element->Content).Url;
    if (url.empty())
        return VornLog::Log(TAG, "Trying to open survey with empty URL");

    const auto report = [&](auto... callbacks) {
        _playerComm->ReportSurveyOpenedEvent(message, element->Name, callbacks...);
    };
    // Not awaited: the survey opens whether or not the report gets through.
    Succeeds(CallAsync(report), "Report survey success", "Report survey failure").Forget();
    // Runs after ShowSurvey has returned, so it holds the message and the callbacks by value. A
    // state other than Shown is taken as closed.
    const auto onStateChanged = [=, this](Halyx::Browser::State state) {
        if (state == Halyx::Browser::State::Shown) {
            VornLog::Log(TAG, "Browser.Open: opened survey");
            return onOpen();
        }
        VornLog::Log(TAG, "Browser.Open: closed survey for message {}, sync to see if it was completed", message->Name);
        onClose();
        // The closing callback comes first, because the check may wait for a restart and a sync
        // before it knows the outcome.
        CheckSurveyCompleted(message, onComplete).Forget();
    };
    Halyx::Browser::Open(url, {this, onStateChanged});
}

Task<> HalyxPlayerCommService::CheckSurveyCompleted(MessagePtr message, Callback<> onComplete) {
    // Coming back from a long survey restarts the framework.
    co_await Wait::Until([this] { return IsReady(); });
    try {
        co_await CallAsync([&](auto... callbacks) { SyncMessage(message, callbacks...); });
    } catch (const InboxError& error) {
        co_return VornLog::Log(TAG, "e: {}, msg: {}", EnumName(error.ErrorCode), error.what());
    }
    // Looked up after the sync, so that the reward is read from the message as the sync left it.
    const ContentElement* reward = message->FindElement<RewardContentElement>();
    if (!reward)
        co_return VornLog::Log(TAG, "There is no any reward so i can't know survey completed!");
    const bool isClaimable = std::get<RewardContentElement>(reward->Content).IsClaimable;
    VornLog::Log(TAG, "Survey Reward.IsClaimable: {}", isClaimable);
    // A claimable reward is the sign that the survey was completed. Without one the completion
    // callback is not called, and a failed sync above ends the check the same way.
    if (isClaimable)
        onComplete();
}

void HalyxPlayerCommService::LogMessages() const {
    for (const std::string& name : GetFeedNames()) {
        VornLog::Log(TAG, "Syncing feed: {}", name);
        // Tells a feed that the cache does not know from one that is there but empty.
        if (const auto feed = GetFeed(name); !feed)
            VornLog::Log(TAG, "Got null messages from {}, incorrect feed name?", name);
        else if (feed->Messages.empty())
            VornLog::Log(TAG, "No feed messages available from {}, incorrect feed name?", name);
        else
            VornLog::Log(TAG, "Feed messages: {}", ListIds(feed->Messages));
    }
    VornLog::Log(TAG, "Syncing Direct Messages");
    if (const DirectMessages direct = GetDirectMessages(); direct.empty())
        VornLog::Log(TAG, "No direct messages available for the player");
    else
        VornLog::Log(TAG, "Direct messages: {}", ListIds(direct));
}

} // namespace VornGames::Framework::VornHalyx
