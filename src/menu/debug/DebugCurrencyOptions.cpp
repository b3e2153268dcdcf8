/*
 * Builds a debug console page with buttons that add or remove currency. Each button ends in
 * Change, which keeps a removal within the balance before it reaches the save.
 */
#include "menu/debug/DebugCurrencyOptions.h"

#include "app/economy/CurrencyDatabase.h"
#include "engine/debug/DebugConsole.h"

namespace Main {

namespace {

constexpr const char* Placement = "debug";

} // namespace

void DebugCurrencyOptions::OnReady() {
    DebugPage page{"Currency"};
    for (const CurrencyData* currency : _currencyDatabase->SortOrderInRewards) {
        const auto amounts = _currencyValues.find(currency->Uid);
        // A currency with no amounts listed still gets one button, which adds 1.
        if (amounts == _currencyValues.end()) {
            page.AddAction(fmt::format("Add {} {}", 1, currency->Title), [this, currency] { Change(*currency, 1); });
            continue;
        }
        for (const int amount : amounts->second) {
            // The sign becomes the verb, so -50 reads "Remove 50" and not "Add -50".
            const std::string label =
                fmt::format("{} {} {}", amount > 0 ? "Add" : "Remove", std::abs(amount), currency->Title);
            // Captures copies, because the loop's variables are gone by the time the button is
            // pressed.
            page.AddAction(label, [this, currency, amount] { Change(*currency, amount); });
        }
    }
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugCurrencyOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

void DebugCurrencyOptions::Change(const CurrencyData& currency, int amount) const {
    const float balance = _currencySave->GetValue(currency.Uid);
    // With a balance of 30, removing 50 becomes max(-50, -30) = -30 and leaves 0.
    _currencySave->ChangeCurrency(currency.Uid, std::max(static_cast<float>(amount), -balance), Placement);
}

} // namespace Main
