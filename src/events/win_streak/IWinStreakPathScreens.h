#pragma once

#include "app/Prelude.h"

namespace Events::WinStreakPath {

/// What the path's rules need of its screens, which sit above them: the path screen, the expired screen and the
/// landing's button. The menu's landing answers it while it is there; elsewhere, and in tests without a menu, nothing
/// is bound and the rules go on without showing anything. Its users hold it while it is there:
/// `Inject<IWinStreakPathScreens> _screens{this, WhileBound}`.
class IWinStreakPathScreens {
public:
    virtual ~IWinStreakPathScreens() = default;

    /// Opens the path screen of the event, with its intro or with what the last match did, and ends once it has
    /// closed.
    virtual Task<> ShowPath(std::string eventId, bool showIntro) = 0;
    /// Opens the screen that offers the pot of an event that ended, and ends once it has closed.
    virtual Task<> ShowExpired(std::string eventId) = 0;

    /// Puts the event's button on the landing, once per visit of the menu: a button that was hidden stays away until
    /// the menu is entered again.
    virtual void ShowEventButton(const std::string& eventId) = 0;
    virtual void HideEventButton(const std::string& eventId) = 0;
    /// The button counts the win that moved the streak without reaching a node; ends when its animation has.
    virtual Task<> PlayIncrease(const std::string& eventId) = 0;
};

} // namespace Events::WinStreakPath
