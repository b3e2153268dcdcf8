#pragma once

#include "app/ui_framework/screens/UIScreen.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Main {

/// Closes the settings when the tips open, which would otherwise show behind them.
class SettingsMenuAutoClose : public Component {
public:
    void Start() override;

private:
    void OnScreenOpened(UIScreen& screen);

    Inject<UIFrame> _uiFrame{this};

    DESCRIBE(SettingsMenuAutoClose, (Component))
};

} // namespace Main
