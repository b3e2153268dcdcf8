#pragma once

#include "app/economy/CurrencyBar.h"
#include "app/ui_framework/screens/UIScreen.h"

namespace Main {

/// The balances along the top of the menu: gold, gems and tickets, where the icons that are won fly to.
class TopbarScreen : public InjectedUIScreen {
protected:
    void OnOpened() override;

private:
    Inject<CurrencySave> _currencySave{this};

    Ref<CurrencyBar> _goldCurrencyBar;
    Ref<CurrencyBar> _gemCurrencyBar;
    Ref<CurrencyBar> _ticketCurrencyBar;

    DESCRIBE(TopbarScreen, (InjectedUIScreen), _goldCurrencyBar, _gemCurrencyBar, _ticketCurrencyBar)
};

} // namespace Main
