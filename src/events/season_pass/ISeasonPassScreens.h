#pragma once

#include "app/Prelude.h"

namespace Events::SeasonPass {

/// What the pass's rules need of its screens, which sit above them: the pass screen with the season's opening, the
/// screen of an ended season's rewards, and the landing's button. The menu answers it while it is there; elsewhere,
/// and in tests without a menu, nothing is bound and the rules show nothing. Its users hold it while it is there:
/// `Inject<ISeasonPassScreens> _screens{this, WhileBound}`.
class ISeasonPassScreens {
public:
    virtual ~ISeasonPassScreens() = default;

    /// Opens the pass screen with the season's opening screen over it. True once both are open; false, at once, when
    /// the opening failed.
    virtual Task<bool> OpenSeasonBegan(std::string eventId) = 0;
    /// Ends once the pass screen is closed: at once when it is not open.
    virtual Task<> WaitUntilPassClosed() = 0;
    /// Opens the screen that offers an ended season's unclaimed rewards, and ends once it has closed.
    virtual Task<> ShowExpired(std::string eventId) = 0;
    /// Puts the pass's button on the landing, once per visit of the menu.
    virtual void ShowEventButton() = 0;
};

} // namespace Events::SeasonPass
