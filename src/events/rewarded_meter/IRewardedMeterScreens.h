#pragma once

#include "app/Prelude.h"

namespace Events {

/// What the meter's rules need of its screens, which sit above them: the landing's button. The landing answers it
/// while it is there; elsewhere, and in tests without a menu, nothing is bound and the meter shows nothing. Its users
/// hold it while it is there: `Inject<IRewardedMeterScreens> _screens{this, WhileBound}`.
class IRewardedMeterScreens {
public:
    virtual ~IRewardedMeterScreens() = default;

    /// Puts the meter's button on the landing, once per visit of the menu.
    virtual void ShowEventButton() = 0;
};

} // namespace Events
