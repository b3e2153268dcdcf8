#pragma once

#include "app/ui_framework/screens/UIScreen.h"

namespace Kto::UiFramework {

struct UIScreenConfigData {
    Prefab<UiFramework::UIScreen> UIScreen;
    /// Otherwise it is created, closed, along with the frame.
    bool CreateOnOpen = false;
    /// Each open then gets a fresh one.
    bool DestroyOnClose = false;

    DESCRIBE(UIScreenConfigData, (), UIScreen, CreateOnOpen, DestroyOnClose)
};

/// The screens of one scene: a file of data/screens/.
///
///     { "CanvasRoot": "screens/CanvasRoot", "Screens": [{ "UIScreen": "screens/Pause", "CreateOnOpen": true }] }
struct UISettingsData : Asset {
    const Template* CanvasRoot = nullptr;
    /// A later one is drawn over an earlier one.
    std::vector<UIScreenConfigData> Screens;

    DESCRIBE(UISettingsData, (Asset), CanvasRoot, Screens)
};

} // namespace Kto::UiFramework
