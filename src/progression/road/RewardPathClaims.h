#pragma once

#include "app/Prelude.h"
#include "core/rewards/RewardInfo.h"
#include "progression/road/RewardPathData.h"

// clang-format off
namespace App { struct CurrencyDatabase; class DifficultySave; }
namespace Core { class CurrencySave; class SaveManager; }
namespace Rewards { class RewardProcessor; }
// clang-format on

namespace Progression {

class RewardPathManager;
class RewardPathSave;

struct RoadClaim {
    int index = 0;
    RewardPathEntry entry;
    /// The entry's reward, with any references followed.
    const IRewardData* reward = nullptr;
    /// Empty for a currency, which is still to come.
    RewardInfos granted;
};

/// Hands out what the player has reached on the trophy road: every entry above their highest count exactly once, in
/// order, however their trophies have gone up and down.
class RewardPathClaims : public Object, public IInjectionReady {
public:
    static constexpr const char* Placement = "reward_path";

    /// Whether the balance differs from what the road has shown.
    bool HasProgressToShow() const;
    /// Where the count goes next: to the first entry that can be claimed, or else to the balance.
    int GetNextStop() const;

    /// Moves the count to the next stop, and claims the entry there if there is one. A currency is held back until
    /// `GrantPendingCurrency`, so that it can arrive with its flying icons.
    std::optional<RoadClaim> Advance();
    /// Harmless when there is none. Also happens by itself, before the claim could be saved without it.
    void GrantPendingCurrency();

    void OnReady() override;

private:
    int GetBalance() const;
    std::optional<int> FindClaimableIndex() const;

    Inject<RewardPathManager> _manager{this};
    Inject<RewardPathSave> _save{this};
    Inject<SaveManager> _saveManager{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<DifficultySave> _difficultySave{this};
    Inject<Rewards::RewardProcessor> _rewardProcessor{this};

    RewardDataPtr _pendingCurrency;
};

} // namespace Progression
