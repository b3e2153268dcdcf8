/*
 * Checks a price against the saved balance and deducts it, with TryPay spending only after CanPay
 * agrees.
 */
#include "shop/packs/PackPayment.h"

#include "core/currency/CurrencyData.h"
#include "core/currency/CurrencySave.h"

namespace Shop {

bool PackPayment::CanPay(const Core::CurrencyData& currency, int price) const {
    return price >= 0 && _currencySave->GetValue(currency.Uid) >= static_cast<float>(price);
}

bool PackPayment::TryPay(const Core::CurrencyData& currency, int price, const std::string& placement) {
    // Tested ahead of CanPay, which would also refuse it but without a log entry. A negative price
    // would otherwise be negated below into a gain.
    if (price < 0) {
        Log::Error("A price of {} {} is refused ({})", price, currency.Uid, placement);
        return false;
    }
    if (!CanPay(currency, price))
        return false;
    _currencySave->ChangeCurrency(currency.Uid, static_cast<float>(-price), placement, true);
    return true;
}

} // namespace Shop
