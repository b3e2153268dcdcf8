/*
 * Creates the currency bars under a parent from the rows of the currency table, and finds one
 * among them by its currency. The bars come back uninitialised: the caller still has to give each
 * its save.
 */
#include "app/economy/CurrencyBars.h"

#include "engine/ui/RectTransform.h"

namespace App {

std::vector<Ref<CurrencyBar>> AddCurrencyBars(const Ref<Node>& parent) {
    std::vector<Ref<CurrencyBar>> bars;
    for (const CurrencyData* currency : Assets::GetAll<CurrencyData>()) {
        if (!currency->Bar)
            continue;
        const Ref<Node> node = currency->Bar->Template->Instantiate(parent);
        node->name = currency->Uid;
        node->GetComponent<RectTransform>()->SetWidth(Length::Fixed(currency->Bar->Width));
        const Ref<CurrencyBar> bar = node->GetComponent<CurrencyBar>();
        // Lets `GetCurrency`, and so `FindCurrencyBar`, work before the bar is initialised.
        bar->SetCurrency(currency);
        // So that a journey can press one bar's shop button: #gemShopButton.
        bar->GetShopButton().GetNode().name = currency->Uid + "ShopButton";
        bars.push_back(bar);
    }
    return bars;
}

Ref<CurrencyBar> FindCurrencyBar(std::span<const Ref<CurrencyBar>> bars, const CurrencyData* currency) {
    // Compares row pointers, not ids, and returns the first match.
    const auto found = std::ranges::find(bars, currency, &CurrencyBar::GetCurrency);
    return found == bars.end() ? nullptr : *found;
}

} // namespace App
