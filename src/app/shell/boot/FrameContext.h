#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "core/injection/InjectContext.h"

namespace App {

/// The context of a scene that is nothing but screens.
class FrameContext : public InjectContext {
protected:
    void OnInjectStart() override { InstantiateAndBind<UIFrame>()->Initialize(*_uiSettingsData); }

private:
    const UISettingsData* _uiSettingsData = nullptr;

    DESCRIBE(FrameContext, (InjectContext), _uiSettingsData)
};

} // namespace App
