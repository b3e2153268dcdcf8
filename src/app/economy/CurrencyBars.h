#pragma once

#include "app/economy/CurrencyBar.h"

namespace App {

/// A bar for each currency whose row has one, in the table's order, each named after its currency. A screen that shows
/// the balances while coins land gives its own `look` to all of them; the top bar leaves each to its row.
std::vector<Ref<CurrencyBar>> AddCurrencyBars(const Ref<Node>& parent, const Template* look = nullptr);

/// Null if none of them shows that currency.
Ref<CurrencyBar> FindCurrencyBar(std::span<const Ref<CurrencyBar>> bars, const CurrencyData* currency);

} // namespace App
