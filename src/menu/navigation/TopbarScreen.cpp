#include "menu/navigation/TopbarScreen.h"

#include "app/economy/CurrencyBars.h"

namespace Main {

void TopbarScreen::OnCreated() {
    InjectedUIScreen::OnCreated();
    _bars = AddCurrencyBars(currencyBars);
}

void TopbarScreen::OnOpened() {
    InjectedUIScreen::OnOpened();
    for (const Ref<CurrencyBar>& bar : _bars)
        bar->Initialize(_currencySave, nullptr, true);
}

} // namespace Main
