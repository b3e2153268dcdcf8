#pragma once

#include "app/economy/CurrencyBar.h"

namespace App {

/// A bar for each currency whose row has one, in the table's order, each named after its currency, of the template and
/// width that its row gives: a balance looks the same on every screen, the tickets against their cap among them.
std::vector<Ref<CurrencyBar>> AddCurrencyBars(const Ref<Node>& parent);

/// Null if none of them shows that currency.
Ref<CurrencyBar> FindCurrencyBar(std::span<const Ref<CurrencyBar>> bars, const CurrencyData* currency);

} // namespace App
