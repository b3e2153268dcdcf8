#pragma once

#include "app/ui_framework/screens/UIScreen.h"

// The match's rules open its screens without knowing them: each mode's scene names the screens of its moments, and
// the screens answer through the small interfaces here, which they implement.

namespace Game {

/// A screen that holds the match at one of its moments (its start, the banner at its end, its result) until the
/// player moves on.
class IMatchStepScreen {
public:
    virtual ~IMatchStepScreen() = default;

    Event<> OnComplete;
};

/// The pause menu, which may leave the match.
class IPauseScreen {
public:
    virtual ~IPauseScreen() = default;

    /// Raised once it has closed, with time back at full speed.
    Event<> OnQuit;
};

/// The offer of a second life for an ad, with the countdown that follows it. It only raises events: `RespawnOffer`
/// shows the ad and brings the player back.
class IRespawnOfferScreen {
public:
    virtual ~IRespawnOfferScreen() = default;

    /// The buttons take no more presses until this is answered by `StartRespawn` or `ResumeOffer`.
    Event<> OnWatchAdToRespawn;
    Event<> OnRespawnStart;
    Event<> OnRespawnComplete;
    Event<> OnSkip;

    /// Counts down whole seconds of game time. Does nothing while a countdown runs.
    virtual void StartRespawn(float time) = 0;
    /// There was no ad, or it was not watched to its end.
    virtual void ResumeOffer() = 0;
};

/// The screens of a mode, as its scene names them.
struct MatchScreens {
    /// An `IMatchStepScreen`, closed once it completes.
    Prefab<UIScreen> Start;
    Prefab<UIScreen> Hud;
    Prefab<UIScreen> Pause;
    /// An `IMatchStepScreen`: the banner that says who won.
    Prefab<UIScreen> End;
    /// An `IMatchStepScreen`, after which the match goes back to the menu.
    Prefab<UIScreen> Result;
    /// An `IRespawnOfferScreen`.
    Prefab<UIScreen> RespawnWithAd;
    /// Shown while the player waits to come back without an ad, in a mode that has that.
    Prefab<UIScreen> Respawn;

    DESCRIBE(MatchScreens, (), Start, Hud, Pause, End, Result, RespawnWithAd, Respawn)
};

} // namespace Game
