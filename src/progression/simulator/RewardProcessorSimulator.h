/*
 * Declares a reward processor that owns the player it changes. The constructor takes the player by
 * value, so a simulation starts from a state of its own; `Grant` feeds it rewards through the base
 * class, which calls back into the two overrides, and `GetPlayer` gives access to the result.
 */
#pragma once

#include "core/rewards/RewardProcessor.h"
#include "progression/simulator/ModelPlayer.h"

namespace Main {
struct TourDatabase;
}
namespace Rewards {
class RewardUtility;
}

namespace Combat {

/// Grants rewards to a model player instead of the real one.
class RewardProcessorSimulator : public Kto::Rewards::RewardProcessor {
public:
    explicit RewardProcessorSimulator(ModelPlayer player) : _player(std::move(player)) {}

    ModelPlayer& GetPlayer() { return _player; }
    // No placement is needed, as neither override bases a decision on it.
    void Grant(const RewardDataPtr& reward) { ProcessRewardData(reward, ""); }

protected:
    void ProcessMultiReward(const IMultiRewardData& data, RewardInfos& rewards, bool mockProcess,
                            const std::string& placement) override;
    RewardInfoPtr ProcessReward(const IRewardData& data, bool mockProcess, const std::string& placement) override;

private:
    Inject<const Main::TourDatabase> _tourDatabase{this};
    Inject<Rewards::RewardUtility> _rewardUtility{this};
    ModelPlayer _player;
};

} // namespace Combat
