/*
 * Adds up currency changes by currency and placement as the followed balances announce them, and
 * counts spends beside them. EndMatch copies the running counts into one entry a match, so entries
 * are totals so far, not the match's own.
 */
#include "Ledger.h"

#include "core/currency/CurrencySave.h"

namespace Balance {

void Ledger::Follow(Ref<Core::CurrencySave> balances) {
    // Following the same balances again would subscribe twice and count each change double.
    if (_followed.Get() == balances.Get())
        return;
    _followed = balances;
    balances->CurrencyChangeAnalytic.Subscribe(this, &Ledger::Record);
}

void Ledger::Record(const Core::CurrencyChangeData& change) {
    Line& line = _lines[change.CurrencyId][change.Category];
    if (change.ChangeType == Core::CurrencyChangeType::Spend) {
        line.spent += change.Delta;
        ++_spends[change.CurrencyId];
    } else {
        line.gained += change.Delta;
    }
}

float Ledger::GetSpent(const std::string& currency) const {
    float sum = 0;
    if (const auto* lines = _lines.Find(currency))
        for (const auto& [placement, line] : *lines)
            sum += line.spent;
    return sum;
}

float Ledger::GetGained(const std::string& currency) const {
    float sum = 0;
    if (const auto* lines = _lines.Find(currency))
        for (const auto& [placement, line] : *lines)
            sum += line.gained;
    return sum;
}

const std::vector<int>& Ledger::GetSpendsByMatch(const std::string& currency) const {
    static const std::vector<int> none;
    const auto* spends = _spendsByMatch.Find(currency);
    return spends ? *spends : none;
}

void Ledger::EndMatch() {
    // A currency without spends still gets its 0, which keeps entry i belonging to match i + 1.
    for (const std::string currency : {"gold", "gem"})
        _spendsByMatch[currency].push_back(_spends.GetOr(currency, 0));
}

} // namespace Balance
