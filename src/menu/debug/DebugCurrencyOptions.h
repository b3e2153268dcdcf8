#pragma once

#include "app/Prelude.h"
#include "core/currency/CurrencyData.h"
#include "core/currency/CurrencySave.h"

namespace App {
struct CurrencyDatabase;
}

namespace Main {

/// The debug console's page "Currency": buttons that add and take away each currency. The balance never goes below 0.
class DebugCurrencyOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

private:
    void Change(const CurrencyData& currency, int amount) const;

    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<CurrencySave> _currencySave{this};
    /// The amounts offered for a currency; any other gets a button that adds 1.
    std::map<std::string, std::vector<int>> _currencyValues{{"gold", {1000, -1000}}, {"gem", {1000, -1000}}};
};

} // namespace Main
