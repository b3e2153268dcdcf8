/*
 * Turns raw payloads into shared, read-only messages and keeps them in a list in order of arrival.
 * ProcessNotification adds to it, Find searches it from the oldest, and Consume removes from it.
 * Failures to read are logged and come back as null, so callers need no try block.
 */
#include "framework/push/RemoteNotificationService.h"

#include "engine/net/codecs/WireJson.h"

namespace VornGames::Framework::Push {
namespace {

constexpr std::string_view TAG = "RemoteNotificationService";

} // namespace

RemoteNotificationService::Message RemoteNotificationService::ProcessNotification(const std::string& payload) {
    try {
        // An empty payload is treated like a JSON null: both are logged and add nothing to the
        // list.
        const Json json = payload.empty() ? Json{} : WireJson::Parse(payload);
        if (json.is_null()) {
            _debugAdapter->LogError(TAG, "Failed to deserialize notification.");
            return nullptr;
        }
        // Parsing comes first, so a payload that makes FromPayload throw leaves the list as it
        // was.
        _notifications.push_back(std::make_shared<PushNotification>(PushNotification::FromPayload(json)));
        _debugAdapter->Log(TAG, fmt::format("Added '{}'", _notifications.back()->Title));
        return _notifications.back();
    } catch (const std::exception& error) {
        _debugAdapter->LogError(TAG, fmt::format("Error processing notification: {}", error.what()));
        return nullptr;
    }
}

RemoteNotificationService::Message
RemoteNotificationService::Find(const std::function<bool(const PushNotification&)>& predicate) const {
    const auto match = std::ranges::find_if(_notifications, [&](const Message& each) { return predicate(*each); });
    return match == _notifications.end() ? nullptr : *match;
}

void RemoteNotificationService::Consume(const Message& notification) {
    // Compares pointers, not contents: two messages with the same text are distinct. The list
    // holds no null, so a null or already consumed message removes nothing and its title is not
    // read.
    if (std::erase(_notifications, Message{notification}) > 0)
        _debugAdapter->Log(TAG, fmt::format("Consumed '{}'", notification->Title));
}

} // namespace VornGames::Framework::Push
