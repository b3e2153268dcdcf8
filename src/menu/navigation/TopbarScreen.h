#pragma once

#include "app/economy/CurrencyBar.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/ui_framework/screens/UIScreen.h"

namespace Main {

/// The balances along the top of the menu, one for each currency that has a bar, where the icons that are won fly to.
class TopbarScreen : public UIScreen {
protected:
    void OnCreated() override;
    void OnOpened() override;

private:
    Inject<CurrencySave> _currencySave{this};
    Inject<CurrencyFlowService> _flows{this};

    Ref<Node> currencyBars;
    std::vector<Ref<CurrencyBar>> _bars;

    DESCRIBE(TopbarScreen, (UIScreen), currencyBars)
};

} // namespace Main
