#pragma once

#include "backend/library/inbox/PlayerComm.h"

namespace VornGames::Framework::VornHalyx {

/// The player's inbox. Until it is ready it is empty. No task fails for what the backend says.
class IPlayerCommProvider {
public:
    using MessagePtr = Halyx::Inbox::MessagePtr;

    virtual ~IPlayerCommProvider() = default;

    virtual bool IsReady() const = 0;
    /// Learns which feeds there are, for `Sync` to ask about.
    virtual Task<> FetchFeeds() = 0;
    /// Fetches the new messages.
    virtual Task<> Sync() = 0;
    virtual void SyncMessage(MessagePtr message, Halyx::PlayerComm::SuccessCallback onSuccess,
                             Halyx::PlayerComm::ErrorCallback onError) = 0;

    virtual std::vector<std::string> GetFeedNames() const = 0;
    virtual std::optional<Halyx::Inbox::Feed> GetFeed(std::string_view feedName) const = 0;
    virtual Halyx::Inbox::FeedMessages GetFeedMessages(std::string_view feedName) const = 0;
    virtual Halyx::Inbox::DirectMessages GetDirectMessages() const = 0;
    virtual bool HasNewMessage() const = 0;

    /// Each gives whether the backend agreed.
    virtual Task<bool> MarkMessageAsRead(MessagePtr message) = 0;
    virtual Task<bool> ClaimMessageReward(MessagePtr message) = 0;
    virtual Task<bool> ReportViewEvent(MessagePtr message) = 0;

    /// Opens the message's first survey in the browser. It counts as completed if its reward can be claimed afterwards.
    virtual void ShowSurvey(MessagePtr message, Callback<> onOpen = {}, Callback<> onClose = {},
                            Callback<> onComplete = {}) = 0;
};

} // namespace VornGames::Framework::VornHalyx
