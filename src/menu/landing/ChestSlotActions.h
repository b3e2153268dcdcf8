#pragma once

#include "rewards/chest_queue/ChestEarning.h"

// clang-format off
namespace App { class ApplicationConfigs; }
namespace App { class AnalyticService; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Main {

/// What a tap on one of the landing screen's chest slots does. A waiting chest starts to unlock; an unlocking one is
/// claimed once it is ready. The first chest is exempt from server time both ways, so that a new player who is offline
/// still gets it.
class ChestSlotActions : public Object {
public:
    explicit ChestSlotActions(Owned<ChestQueue::ChestEarning> earning) : _earning(std::move(earning)) {}

    struct Claimed {
        const Rewards::ChestData* chest = nullptr;
        /// What was granted.
        RewardInfos rewards;
        bool isFirstChest = false;
    };

    /// Why a chest that is unlocking cannot be claimed now.
    enum class Offline { No, ShowNoInternetScreen, ShowToast };

    /// Gives whatever chest the matches since the last have earned.
    ChestQueue::ChestEarning::Earned TryClaimChest() const { return _earning->TryClaimChest(); }

    bool StartUnlock(int slot, const Rewards::ChestRewardData& entry) const;
    /// Whether the lack of server time stands between the player and that chest, and how to tell them.
    Offline CheckOffline(const Rewards::ChestRewardData& entry) const;
    /// Grants the chest if it is ready, or at once if it is the first.
    std::optional<Claimed> TryClaim(int slot, const Rewards::ChestRewardData& entry) const;

    bool IsFirstChest(const Rewards::ChestRewardData& entry) const {
        return entry.ChestData && _earning->IsFirstChest(*entry.ChestData);
    }

    /// The first gear item among what was granted, or null.
    static const Combat::GearData* FindGrantedGear(const RewardInfos& rewards);

private:
    Inject<ChestQueue::ChestQueueUtility> _utility{this};
    Inject<ApplicationConfigs> _applicationConfigs{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    Owned<ChestQueue::ChestEarning> _earning;
};

} // namespace Main
