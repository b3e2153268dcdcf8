/*
 * Fills the screen from the reward it was opened with; the count shows the amount's Min.
 */
#include "app/unlocks/CurrencyUnlockedScreen.h"

namespace App {

void CurrencyUnlockedScreen::OnOpened() {
    const std::string& title = Parameters->Currency->Title;
    _currencyIcon->SetSprite(Parameters->Currency->Icon);
    _currencyLabel->SetText(title + "!");
    _currencyCount->SetText(fmt::format("+{}", Parameters->Amount.Min));
}

} // namespace App
