/*
 * Applies a change to a balance, then tells analytics, the screen if wanted, and the save, in that
 * order.
 */
#include "core/currency/CurrencySave.h"

namespace Core {

void CurrencySave::ChangeCurrency(const std::string& uid, float delta, const std::string& placement,
                                  bool withCallbacks) {
    const float before = GetValue(uid);
    const float after = std::fmax(before + delta, 0.0f); // Also 0 for what is not a number.
    _save.Currencies.Set(uid, after);

    const auto type = after < before ? CurrencyChangeType::Spend : CurrencyChangeType::Gain;
    // The applied difference: a balance of 30 with a delta of -50 is reported as Spend 20.
    CurrencyChangeAnalytic.Raise({uid, placement, type, std::abs(after - before)});
    if (withCallbacks)
        CurrencyChangedCallback(uid);
    OnChanged.Raise();
}

} // namespace Core
