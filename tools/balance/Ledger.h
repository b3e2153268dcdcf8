#pragma once

#include "app/Prelude.h"

// clang-format off
namespace Core { class CurrencySave; struct CurrencyChangeData; }
// clang-format on

namespace Balance {

/// Every gain and spend of gold and gems over a career, by what it was for: a spend's placement says what was
/// bought. Counts what the game really applied, as its analytics hear it.
class Ledger : public Object {
public:
    struct Line {
        float gained = 0;
        float spent = 0;
    };

    /// Listens to the balances of the game that runs now, once; a restart brings new ones, to be followed again.
    void Follow(Ref<Core::CurrencySave> balances);

    /// Currency id, then placement.
    const OrderedMap<std::string, OrderedMap<std::string, Line>>& GetLines() const { return _lines; }
    float GetSpent(const std::string& currency) const;
    float GetGained(const std::string& currency) const;
    /// How many spends of that currency there were by the end of each match, one entry a match.
    const std::vector<int>& GetSpendsByMatch(const std::string& currency) const;
    /// Closes the match that has just ended.
    void EndMatch();

private:
    void Record(const Core::CurrencyChangeData& change);

    Ref<Core::CurrencySave> _followed;
    OrderedMap<std::string, OrderedMap<std::string, Line>> _lines;
    OrderedMap<std::string, int> _spends;
    OrderedMap<std::string, std::vector<int>> _spendsByMatch;
};

} // namespace Balance
