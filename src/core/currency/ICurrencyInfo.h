#pragma once

#include "core/Prelude.h"

namespace Core {

/// Balances by currency id.
class ICurrencyInfo {
public:
    /// Tells the screen that the balance of this currency is to be shown anew.
    Event<const std::string&> OnCurrencyChanged;

    virtual ~ICurrencyInfo() = default;

    virtual float GetValue(const std::string& uid) = 0;
    /// Spending more than there is leaves 0, so a purchase checks `GetValue` first. `placement` tells analytics what
    /// caused the change. Without callbacks the screen is not told, so that flying icons can land first.
    virtual void ChangeCurrency(const std::string& uid, float delta, const std::string& placement,
                                bool withCallbacks = true) = 0;
};

} // namespace Core
