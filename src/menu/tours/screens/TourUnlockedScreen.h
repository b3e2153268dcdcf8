#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "engine/ui/Ui.h"
#include "menu/tours/TourData.h"

namespace Main {

/// Announces a tour that the trophy road has just unlocked, with the gear its chests now hold.
class TourUnlockedScreen final : public InjectedUIScreenWith<const TourData*> {
public:
    /// Closes this and the trophy road, and opens the tour selector: the only way into it.
    void TryNow();

private:
    void OnCreated() override;

    Inject<UIFrame> _uiFrame{this};

    Ref<Button> backButton;
    Ref<Button> tryButton;

    DESCRIBE(TourUnlockedScreen, (InjectedUIScreen), backButton, tryButton)
};

} // namespace Main
