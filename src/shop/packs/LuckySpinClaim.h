#pragma once

#include "app/events/IEventBus.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/RewardInfo.h"
#include "shop/lucky_spin/LuckySpinSlot.h"
#include "shop/packs/RewardGrant.h"

// clang-format off
namespace App { class AnalyticService; }
namespace Rewards { class RewardProcessor; }
namespace VornGames::Savable { class ISavableDataFactory; }
// clang-format on

namespace LuckySpinSystem {

/// Gives the prize of the slot that the wheel stopped on. Within one call, and so within the one commit of the saves
/// and the preferences, the prize is granted, the batch counts down and takes its next seed, and the game hears of
/// it: a launch finds either all of that or none of it, never a prize granted twice or a spin lost.
class LuckySpinClaim : public Object, public IInjectionReady {
public:
    static constexpr const char* AnalyticsEvent = "luckyspin_claimed";

    /// What was granted, for the reveal to show; null when there was nothing to show (which is logged).
    RewardInfoPtr Claim(const LuckySpinSlot& slot, const LuckySpinPack& pack, const std::string& purchaseType);

    void OnReady() override;

private:
    RewardInfos Grant(const LuckySpinSlot& slot, const std::string& placement);

    Inject<Rewards::RewardProcessor> _rewardProcessor{this};
    Inject<Instantiator> _instantiator{this};
    Inject<VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
    Inject<IEventBus> _eventBus{this};
    Inject<App::AnalyticService> _analyticService{this};
    /// Made once the injector has filled the fields above.
    Owned<Shop::RewardGrant> _grant;
};

} // namespace LuckySpinSystem
