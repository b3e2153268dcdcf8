#pragma once

#include "app/Prelude.h"

// clang-format off
namespace Core { class CurrencySave; struct CurrencyData; }
// clang-format on

namespace Shop {

/// Paying a pack's price in a soft currency. The balance is compared as it is kept, in floats, so a balance that equals
/// the price pays.
class PackPayment : public Object {
public:
    bool CanPay(const Core::CurrencyData& currency, int price) const;
    /// Spends the price, telling every bar; false, spending nothing, when the balance is short. A negative price is a
    /// bad configuration and pays nothing, rather than granting.
    bool TryPay(const Core::CurrencyData& currency, int price, const std::string& placement);

private:
    Inject<Core::CurrencySave> _currencySave{this};
};

} // namespace Shop
