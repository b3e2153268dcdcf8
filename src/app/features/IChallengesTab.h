#pragma once

#include "app/Prelude.h"

namespace App {

/// Takes the player to the challenges: the road's screen and the landing close, and the challenges tab goes on with
/// its hub. The menu answers it; ask for it when it is needed, with
/// `InjectionContainer::GetInjector().Get<App::IChallengesTab>()` (nothing is bound in a match).
class IChallengesTab {
public:
    virtual ~IChallengesTab() = default;

    virtual void Open() = 0;
};

} // namespace App
