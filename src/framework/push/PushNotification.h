#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::Push {

/// A message from the publisher.
struct PushNotification {
    std::string Title;
    std::string Body;
    std::string Sound;
    std::string CampaignId;
    /// Whether the player opened the game by tapping it.
    bool IsClicked = false;
    int Badge = 0;
    std::string TTL;
    std::string From;
    std::string CollapseKey;
    /// Whatever else the payload holds.
    OrderedMap<std::string, Json> CustomParams;

    /// From a payload in either platform's form. Throws for one that is not an object, or has members of the wrong
    /// kind.
    static PushNotification FromPayload(const Json& payload);
};

/// Fired on the signal bus once the backend has been told of the tap.
struct NotificationClickedSignal {
    std::string CampaignId;
    std::shared_ptr<const PushNotification> Payload;
};

} // namespace VornGames::Framework::Push
