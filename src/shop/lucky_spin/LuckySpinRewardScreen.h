#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "core/rewards/RewardInfo.h"
#include "engine/ui/Ui.h"

namespace LuckySpinSystem {

struct LuckySpinRewardData {
    /// Already granted, but for a currency, which this screen adds as its coins land.
    RewardInfoPtr RewardInfo;
    /// Who opened it; part of the reason of a currency grant.
    std::string Placement;
};

/// Reveals one reward: a currency that the player claims and sees fly to its bar, or a cosmetic with its name and
/// rarity, which can be equipped from here. Open it with `OpenAsync`, and wait for its close.
class LuckySpinRewardScreen : public InjectedUIScreenWith<LuckySpinRewardData> {
public:
    using Data = LuckySpinRewardData;

    /// Raised each time it closes.
    Event<> OnClose;

    /// How many icons fly for that amount: 10 to 40.
    int GetFlowAmount(int amount, const CurrencyData* currency) const;

private:
    DESCRIBE(LuckySpinRewardScreen, (UIScreen))
};

} // namespace LuckySpinSystem
