#pragma once

#include "backend/library/core/AsyncService.h"
#include "backend/library/inbox/MessageCache.h"

namespace Halyx {

/// The player's inbox on the backend, and what has been fetched of it. Nothing is stored on the device.
class PlayerComm : public AsyncService {
public:
    enum class ErrorCode { ErrorNetwork, ErrorInvalidParameters, ErrorOther };
    DESCRIBE_NESTED_ENUM(ErrorCode, ErrorNetwork, ErrorInvalidParameters, ErrorOther)
    enum class MessageStatusUpdateMode { ReadUpToFeedIndex, ReadSingleMessage };

    using SuccessCallback = Callback<>;
    using ErrorCallback = Callback<ErrorCode, const std::string&>;
    using FetchAvailableFeedsSuccessCallback = Callback<const std::vector<Inbox::FeedInfo>&>;

    static constexpr int DefaultMaxFetchMessageNumber = 50;

    /// The feeds that `Sync` asks about.
    std::vector<std::string> FeedNames;

    explicit PlayerComm(Ref<Session> session, int maxFetchMessageNumber = DefaultMaxFetchMessageNumber);

    const Inbox::MessageCache& GetCache() const { return _cache; }

    void FetchAvailableFeeds(FetchAvailableFeedsSuccessCallback onSuccess, ErrorCallback onError);
    /// Fetches what is newer than the cache.
    void Sync(SuccessCallback onSuccess, ErrorCallback onError);
    /// Brings one message's content up to date.
    void Sync(Inbox::MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError);

    /// The mode matters for feed messages only.
    void MarkMessageAsRead(Inbox::MessagePtr message, MessageStatusUpdateMode readMode, SuccessCallback onSuccess,
                           ErrorCallback onError);
    void ClaimMessageReward(Inbox::MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError);
    void ReportViewEvent(Inbox::MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError);
    void ReportSurveyOpenedEvent(Inbox::MessagePtr message, const std::string& contentElemName,
                                 SuccessCallback onSuccess, ErrorCallback onError);

private:
    bool CanRequest(const SuccessCallback& onSuccess, const ErrorCallback& onError);
    bool CanRequestFor(const Inbox::MessagePtr& message, std::string_view operation, const SuccessCallback& onSuccess,
                       const ErrorCallback& onError);
    HalyxRequest::Builder NewInboxRequest(const std::string& subPath) const;
    HttpRequest BuildQuery(Json direct, const Json& feeds) const;
    Json DescribeEvent(const Inbox::Message& message, std::string_view action) const;

    /// A request whose answer is read.
    void Fetch(HttpMethod method, HttpRequest request, std::string_view name,
               std::function<void(const std::string&)> read, ErrorCallback onError);
    /// A request that only has to be agreed to.
    void Command(HttpMethod method, HttpRequest request, std::string_view name, std::function<void()> onAgreed,
                 ErrorCallback onError);

    int _maxFetchMessageNumber;
    UtcTime _lastSync = Inbox::Unset;
    Inbox::MessageCache _cache;
};

} // namespace Halyx
