/*
 * Makes the currency bars once at creation, then hands each the save and registers it at every
 * opening.
 */
#include "menu/navigation/TopbarScreen.h"

#include "app/economy/CurrencyBars.h"

namespace Main {

void TopbarScreen::OnCreated() {
    UIScreen::OnCreated();
    _bars = AddCurrencyBars(currencyBars);
}

void TopbarScreen::OnOpened() {
    for (const Ref<CurrencyBar>& bar : _bars) {
        bar->Initialize(_currencySave);
        _flows->SetBar(bar);
    }
}

} // namespace Main
