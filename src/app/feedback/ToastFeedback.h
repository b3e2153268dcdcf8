#pragma once

#include "app/Prelude.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace App {

/// Shows short messages. The scene's frame has to list "screens/Toast", created at the start; a scene without a frame
/// shows none.
class ToastFeedback : public Object {
public:
    void Show(std::string message) const;

private:
    Inject<Kto::UiFramework::UIFrame> _frame{this, WhileBound};
};

} // namespace App
