#pragma once

#include "framework/gateway/VornFrameworkServices.h"

namespace VornGames::Framework {

namespace Analytics {
struct GameEvent;
}

/// The scene that the game starts in, and goes back to at every restart.
inline constexpr const char* EntrySceneName = "VornMainScene";

/// The game's way into the framework.
class IVornFrameworkGateway {
public:
    /// True on going to the background.
    Event<bool> OnApplicationPause;
    Event<bool> OnApplicationFocus;
    /// Raised first thing in a restart, while everything still works.
    Event<> OnBeforeRestart;

    VornFrameworkServices Services;

    virtual ~IVornFrameworkGateway() = default;

    /// Whether the loading steps have all run. Some may have failed, and be retrying in the background.
    virtual bool IsReady() const = 0;
    /// Tears the services down, goes back to the entry scene and starts up again.
    virtual void Restart() = 0;
    /// Reports a finished game to the ads and to analytics.
    virtual void OnGamePlayed(const Analytics::GameEvent& gameEvent, bool canShowAd) = 0;
};

} // namespace VornGames::Framework
