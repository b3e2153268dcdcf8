#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Main {

/// Opens the tips from wherever it is put.
class TipsButton : public Component {
public:
    void Awake() override;
    void OnClick();

private:
    Inject<UIFrame> _uiFrame{this};
    Ref<Button> button;

    DESCRIBE(TipsButton, (Component), button)
};

} // namespace Main
