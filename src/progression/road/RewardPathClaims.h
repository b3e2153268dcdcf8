#pragma once

#include "app/Prelude.h"
#include "core/rewards/RewardInfo.h"
#include "progression/road/RewardPathData.h"

// clang-format off
namespace App { struct CurrencyDatabase; class DifficultySave; }
namespace Core { class CurrencySave; class SaveManager; }
namespace Rewards { class FallbackRewardService; class RewardProcessor; }
// clang-format on

namespace Progression {

class RewardPathManager;
class RewardPathSave;

struct RoadClaim {
    int index = 0;
    RewardPathEntry entry;
    /// What the entry gives: its reward with any references followed, or what stands in for a cosmetic the player
    /// already owns.
    RewardDataPtr reward;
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

    /// What the entry would give if it were claimed now. The road is long and other prizes bring cosmetics too: one
    /// the player already owns gives way to the next of its rarity that they lack, or to gems.
    RewardDataPtr GetRewardToGrant(const RewardPathEntry& entry) const;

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
    /// The menu's: without it, as in a match, rewards stay as they are.
    Inject<Rewards::FallbackRewardService> _fallbackRewards{this, WhileBound};

    RewardDataPtr _pendingCurrency;
};

} // namespace Progression
