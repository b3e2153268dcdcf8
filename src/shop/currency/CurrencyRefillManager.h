#pragma once

#include "app/shell/saves/TimerUtil.h"
#include "app/shell/sequencing/RoutineRunner.h"
#include "core/currency/CurrencySave.h"
#include "shop/currency/CurrencyRefillData.h"

namespace Shop {

/// Refills currencies up to their caps. It goes by server time, so it pauses while that is unknown and then catches up.
/// Everything here throws for a currency that does not refill.
class CurrencyRefillManager : public Object, public IInjectionReady {
public:
    bool IsCurrencyMaxed(const CurrencyData& currency) const;
    /// The time until the next unit, as text.
    std::string GetRefillTime(const CurrencyData& currency) const;
    /// "1h 0m 1s", or up to an hour "60m 0s".
    static std::string FormatTimeText(std::chrono::seconds time);

    /// Adds the units that are due, moves the timer on, and gives the time until the next.
    std::chrono::seconds GetRemainingTime(const CurrencyData& currency);
    /// At least one, and otherwise no more than there is room for.
    void AddCurrency(const CurrencyData& currency, std::int64_t count);

    void OnReady() override;

private:
    Routine RunTimer();

    Inject<TimerUtil> _timerUtil{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<RoutineRunner> _routineRunner{this};
    Inject<const CurrencyRefillDatabase> _database{this};

    OrderedMap<const CurrencyData*, CurrencyRefillData> _settings;
    OrderedMap<const CurrencyData*, std::chrono::seconds> _timeLeft;
};

} // namespace Shop
