#include "menu/navigation/TopbarScreen.h"

namespace Main {

void TopbarScreen::OnOpened() {
    InjectedUIScreen::OnOpened();
    for (const Ref<CurrencyBar>& bar : {_goldCurrencyBar, _gemCurrencyBar, _ticketCurrencyBar})
        bar->Initialize(_currencySave, nullptr, true);
}

} // namespace Main
