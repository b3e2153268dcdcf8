#pragma once

#include "core/currency/CurrencyData.h"

namespace Shop {

/// How a currency comes back by itself.
struct CurrencyRefillData {
    const Core::CurrencyData* CurrencyData = nullptr;
    /// Where refilling stops. Rewards may take the balance higher.
    int Capacity = 5;
    /// Seconds for each unit.
    int RefillDuration = 1800;

    void OnRead(const Reader& reader) const {
        if (!CurrencyData || RefillDuration <= 0)
            reader.Fail("a refill needs a currency and a duration above 0");
    }

    DESCRIBE(CurrencyRefillData, (), CurrencyData, Capacity, RefillDuration)
};

struct CurrencyRefillDatabase : Asset {
    std::vector<CurrencyRefillData> currencyRefillData;

    DESCRIBE(CurrencyRefillDatabase, (Asset), currencyRefillData)
};

/// What the ticket bar shows of the tickets' refill.
struct TicketSettingsData : Asset {
    int Capacity = 5;
    int RefillDuration = 1800;

    DESCRIBE(TicketSettingsData, (Asset), Capacity, RefillDuration)
};

} // namespace Shop
