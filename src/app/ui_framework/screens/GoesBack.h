#pragma once

#include "app/Prelude.h"

namespace Kto::UiFramework {

/// Marks the button that the back key presses, as in `<Button id="resumeButton"><GoesBack/></Button>`. A screen's
/// popup goes back through its close button without one; a screen that must be answered has none.
class GoesBack final : public Component {
    DESCRIBE(GoesBack, (Component))
};

} // namespace Kto::UiFramework
