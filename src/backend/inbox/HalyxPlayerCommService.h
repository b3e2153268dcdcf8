/*
 * Declares the inbox service, whose whole state hangs on one client object: InitAsync creates it,
 * Dispose drops it, and the getters answer with empty results while it is missing.
 */
#pragma once

#include "backend/inbox/IPlayerCommProvider.h"
#include "backend/session/ISessionProvider.h"
#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework::VornHalyx {

/// The inbox of whoever is logged in. What has been fetched is forgotten at a restart.
class HalyxPlayerCommService : public Object,
                               public IPlayerCommProvider,
                               public IPlayerCommServiceInitializer,
                               public IVornFrameworkDisposable {
public:
    explicit HalyxPlayerCommService(Ref<ISessionProvider> sessionService)
        : _sessionService(std::move(sessionService)) {}

    Task<> InitAsync() override;
    // Ready means that the client exists, not that feeds or messages have been fetched.
    bool IsReady() const override { return bool{_playerComm}; }
    // The cached feeds and messages go with the client; the next InitAsync builds a new one from
    // the session of that moment.
    void Dispose() override { _playerComm.Reset(); }

    Task<> FetchFeeds() override;
    Task<> Sync() override;
    void SyncMessage(MessagePtr message, Halyx::PlayerComm::SuccessCallback onSuccess,
                     Halyx::PlayerComm::ErrorCallback onError) override;

    std::vector<std::string> GetFeedNames() const override;
    std::optional<Halyx::Inbox::Feed> GetFeed(std::string_view feedName) const override;
    Halyx::Inbox::FeedMessages GetFeedMessages(std::string_view feedName) const override;
    Halyx::Inbox::DirectMessages GetDirectMessages() const override;
    bool HasNewMessage() const override;

    // This and the next two give false, without a request, while the service is not ready.
    Task<bool> MarkMessageAsRead(MessagePtr message) override;
    Task<bool> ClaimMessageReward(MessagePtr message) override;
    Task<bool> ReportViewEvent(MessagePtr message) override;
    void ShowSurvey(MessagePtr message, Callback<> onOpen = {}, Callback<> onClose = {},
                    Callback<> onComplete = {}) override;

private:
    void LogMessages() const;
    // Calls back only if the synced message has a claimable reward.
    Task<> CheckSurveyCompleted(MessagePtr message, Callback<> onComplete);

    Ref<ISessionProvider> _sessionService;
    // Empty before InitAsync and after Dispose.
    Owned<Halyx::PlayerComm> _playerComm;
};

} // namespace VornGames::Framework::VornHalyx
