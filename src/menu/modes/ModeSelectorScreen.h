#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"

namespace Main {

/// Every mode with its state: selected, available, or locked behind the trophy road. Closing it marks every unlocked
/// mode as seen.
class ModeSelectorScreen final : public UIScreen {
public:
    void Refresh();
    void CheckAllNew();

    DESCRIBE(ModeSelectorScreen, (UIScreen))
};

} // namespace Main
