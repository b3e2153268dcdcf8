#pragma once

#include "rewards/customization/previews/BackgroundControllerCostume.h"

namespace Main {

/// The landing screen's own character, drawn into a texture of its own so that it never shows a costume that another
/// screen is trying on.
class BackgroundControllerMainMenu final : public BackgroundControllerCostume {
protected:
    BackgroundRenderTextureHolder* GetHolder() const override { return _mainMenuHolder.Get(); }

private:
    Inject<BackgroundRenderTextureHolder> _mainMenuHolder{this, "MainMenu"};

    DESCRIBE(BackgroundControllerMainMenu, (BackgroundControllerCostume))
};

} // namespace Main
