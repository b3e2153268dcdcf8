#pragma once

#include "framework/logging/IDebugAdapter.h"
#include "framework/push/PushNotification.h"

namespace VornGames::Framework::Push {

/// The messages that have arrived, each kept until the game has dealt with it.
class IRemoteNotificationService {
public:
    using Message = std::shared_ptr<const PushNotification>;

    virtual ~IRemoteNotificationService() = default;

    virtual int GetCount() const = 0;
    /// Reads and keeps it. Null if it cannot be read.
    virtual Message ProcessNotification(const std::string& payload) = 0;
    /// The earliest that matches, or null.
    virtual Message Find(const std::function<bool(const PushNotification&)>& predicate) const = 0;
    virtual void Consume(const Message& notification) = 0;
};

/// Keeps them in memory, in the order they came.
class RemoteNotificationService : public Object, public IRemoteNotificationService {
public:
    explicit RemoteNotificationService(Ref<Common::IDebugAdapter> debugAdapter)
        : _debugAdapter(std::move(debugAdapter)) {}

    int GetCount() const override { return static_cast<int>(_notifications.size()); }
    Message ProcessNotification(const std::string& payload) override;
    Message Find(const std::function<bool(const PushNotification&)>& predicate) const override;
    void Consume(const Message& notification) override;

private:
    Ref<Common::IDebugAdapter> _debugAdapter;
    std::vector<Message> _notifications;
};

} // namespace VornGames::Framework::Push
