#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "menu/tours/TourData.h"

namespace Main {

/// Every tour as a card in a row, centred on the furthest one that the player can afford to play.
class TourSelectorScreen final : public InjectedUIScreen {
public:
    /// A card's play button was pressed. Whoever starts the match checks unlock and cost again.
    Event<const TourData*> OnPlayTour;

    void PlayTour(const TourData* tour) { OnPlayTour.Raise(tour); }

private:
    void OnCreated() override { backButton->OnClick.Subscribe(this, &TourSelectorScreen::Close); }

    Ref<Button> backButton;

    DESCRIBE(TourSelectorScreen, (InjectedUIScreen), backButton)
};

} // namespace Main
