/*
 * Gives the announcement two ways out: the back button only closes it, while the try button closes
 * it and then opens the tour selector.
 */
#include "menu/tours/screens/TourUnlockedScreen.h"

#include "menu/tours/screens/TourSelectorScreen.h"

namespace Main {

void TourUnlockedScreen::OnCreated() {
    backButton->OnClick.Subscribe(this, &TourUnlockedScreen::Close);
    tryButton->OnClick.Subscribe(this, &TourUnlockedScreen::TryNow);
}

void TourUnlockedScreen::TryNow() {
    Close();
    _uiFrame->Open<TourSelectorScreen>();
}

} // namespace Main
