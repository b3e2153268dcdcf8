/*
 * Queues the payloads it is given and passes them to the connected listener. Connecting reports
 * the token first and then empties the queue, so payloads delivered earlier are not lost.
 */
#include "standins/notifications/LocalMessaging.h"

#include "engine/platform/device/DeviceInfo.h"
#include "engine/platform/storage/Outbox.h"
#include "engine/runtime/Application.h"

namespace Standins {
namespace {

void Note(std::string_view action) {
    Outbox::Append("push", {{"time", Clock::GetUnixTime()}, {"action", action}});
}

} // namespace

void LocalMessaging::Connect(Listener listener) {
    Note("connect");
    _listener = std::move(listener);
    _listener->onTokenReceived("local-" + System<DeviceInfo>().id, isEnabled);
    CheckForClickedMessage();
}

void LocalMessaging::Disconnect() {
    Note("disconnect");
    _listener.reset();
}

void LocalMessaging::CheckForClickedMessage() {
    if (!_listener)
        return;
    // The queue is emptied before the listener is called, so a payload delivered from inside the
    // callback joins a new list and leaves this loop undisturbed.
    for (std::string& payload : std::exchange(_waiting, {}))
        _listener->onNotification(std::move(payload));
}

void LocalMessaging::Deliver(std::string payload) {
    Note("deliver");
    _waiting.push_back(std::move(payload));
    if (!Application::Get().IsPaused())
        CheckForClickedMessage();
}

} // namespace Standins
