#pragma once

#include "engine/Prelude.h"
#include "framework/push/native/IMessagingAdapter.h"

namespace Standins {

/// Push messaging with no network behind it. The token is made from the device's id, the only messages are those that
/// are handed to it, and its comings and goings are noted in the outbox "push".
class LocalMessaging : public Object, public VornGames::Framework::Push::IMessagingAdapter {
public:
    /// The player's switch in the system's settings.
    bool isEnabled = true;

    void Connect(Listener listener) override;
    void Disconnect() override;
    void CheckForClickedMessage() override;
    bool AreRemoteNotificationsEnabled() const override { return isEnabled; }

    /// As if it had come from the publisher. While the game is closed or in the background, it waits.
    void Deliver(std::string payload);

private:
    std::optional<Listener> _listener;
    std::vector<std::string> _waiting;
};

} // namespace Standins
