#pragma once

#include "app/ui_framework/screens/UIScreen.h"

namespace App {

/// Shows gear that a reward has already granted, on the screen that the reward road uses for it. The shop gives gear
/// but sits below that screen, so it asks through this; the menu answers it. Elsewhere nothing is bound, so its users
/// hold it while it is there: `Inject<App::IGearReveal> _gearReveal{this, WhileBound}`.
class IGearReveal {
public:
    virtual ~IGearReveal() = default;

    /// The opened screen, to wait for its closing; none for a gear the game does not know.
    virtual Ref<UIScreen> Open(std::string_view gearId, int amount) = 0;
};

} // namespace App
