#pragma once

#include "core/currency/CurrencyData.h"

namespace Core {

/// A reward as it was granted, with nothing left to chance.
struct IRewardInfo {
    virtual ~IRewardInfo() = default;
    virtual int GetAmount() const = 0;
};

using RewardInfoPtr = std::shared_ptr<const IRewardInfo>;
using RewardInfos = std::vector<RewardInfoPtr>;

struct CurrencyRewardInfo : IRewardInfo {
    const CurrencyData* Currency;
    int Amount;

    CurrencyRewardInfo(const CurrencyData* currency, int amount) : Currency(currency), Amount(amount) {}

    int GetAmount() const override { return Amount; }
    std::string ToString() const { return fmt::format("({} - {})", Currency->Title, Amount); }
};

/// Of the first reward in that currency; 0 if there is none.
inline int GetCurrencyAmount(const RewardInfos& rewards, const CurrencyData* currency) {
    for (const RewardInfoPtr& reward : rewards) {
        const auto* info = dynamic_cast<const CurrencyRewardInfo*>(reward.get());
        if (info && info->Currency == currency)
            return info->Amount;
    }
    return 0;
}

} // namespace Core
