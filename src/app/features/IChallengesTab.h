#pragma once

#include "app/Prelude.h"

namespace App {

/// Takes the player to the challenges: the road's screen and the landing close, and the challenges tab goes on with
/// its hub. The menu answers it, and nothing does in a match, so its users hold it while it is there:
/// `Inject<App::IChallengesTab> _challengesTab{this, WhileBound}`.
class IChallengesTab {
public:
    virtual ~IChallengesTab() = default;

    virtual void Open() = 0;
};

} // namespace App
