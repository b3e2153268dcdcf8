/*
 * Grants refill units as server time passes. OnReady indexes the settings by currency before it
 * starts the routine, which calls GetRemainingTime for each of them about every tenth of a second
 * and keeps the answers in _timeLeft for GetRefillTime. The end of the running wait is kept in
 * TimerUtil, and the units due are worked out from how far it has passed.
 */
#include "shop/currency/CurrencyRefillManager.h"

#include "backend/library/session/Session.h"
#include "core/toolbox/values/TimeSpanExtensions.h"

namespace Shop {

using std::chrono::seconds;

bool CurrencyRefillManager::IsCurrencyMaxed(const CurrencyData& currency) const {
    return _currencySave->GetValue(currency.Uid) >= static_cast<float>(_settings.At(&currency).Capacity);
}

std::string CurrencyRefillManager::GetRefillTime(const CurrencyData& currency) const {
    return FormatTimeText(_timeLeft.At(&currency));
}

std::string CurrencyRefillManager::FormatTimeText(seconds time) {
    return TimeSpanExtensions::ToCountdownText(time).ToString();
}

seconds CurrencyRefillManager::GetRemainingTime(const CurrencyData& currency) {
    const std::int64_t duration = _settings.At(&currency).RefillDuration;
    const std::int64_t now = Halyx::Session::GetTime();
    // A time of 0 is unknown. A timer started from it would end just after the epoch and look long
    // overdue once the real time is there.
    if (IsCurrencyMaxed(currency) || now == 0)
        return seconds{duration};

    const std::string timerId = currency.Uid + "Refill";
    const auto startTimer = [&](std::int64_t wait) {
        _timerUtil->SetTimer(timerId, static_cast<std::uint64_t>(now + wait));
        return seconds{wait};
    };
    const auto end = static_cast<std::int64_t>(_timerUtil->GetTimerUnixTime(timerId));
    // The cap leaves an end of 0 below, so the first wait after a spend is a full duration.
    if (end <= 0)
        return startTimer(duration);
    if (end > now)
        return seconds{end - now};

    const std::int64_t overdue = now - end;
    // One unit is due at the end itself and one for each full duration since: 4000 seconds overdue
    // at 1800 gives 2 + 1 = 3.
    AddCurrency(currency, overdue / duration + 1);
    if (IsCurrencyMaxed(currency)) {
        _timerUtil->SetTimer(timerId, 0);
        return seconds{0};
    }
    // The next wait is the remainder itself, not what is left of a full duration. That is on purpose.
    const std::int64_t remainder = overdue % duration;
    // A wait of 0 would grant another unit on the next pass, hence the full duration.
    return startTimer(remainder == 0 ? duration : remainder);
}

void CurrencyRefillManager::AddCurrency(const CurrencyData& currency, std::int64_t count) {
    const float room = static_cast<float>(_settings.At(&currency).Capacity) - _currencySave->GetValue(currency.Uid);
    // A balance of 4.5 under a cap of 5 has no whole unit of room, and still gains 1.
    const float added = std::max(1.0f, std::min(static_cast<float>(count), std::trunc(room)));
    _currencySave->ChangeCurrency(currency.Uid, added, currency.Uid + "Added");
}

void CurrencyRefillManager::OnReady() {
    for (const CurrencyRefillData& refill : _database->currencyRefillData)
        _settings.Set(refill.CurrencyData, refill);
    _routineRunner->StartRoutine(RunTimer());
}

Routine CurrencyRefillManager::RunTimer() {
    while (true) {
        for (const auto& [currency, refill] : _settings)
            _timeLeft.Set(currency, GetRemainingTime(*currency));
        co_await Wait::Seconds(0.1);
    }
}

} // namespace Shop
