#include "rewards/RewardTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Rewards {

void RegisterRewardTypes(TypeRegistry& types) {
    types.AddKind<IRewardData, AbilityRewardData>("Ability");
    types.AddKind<IRewardData, FeatureRewardData>("Feature");
    types.AddKind<IRewardData, ModeRewardData>("Mode");
    types.AddKind<IRewardData, TourRewardData>("Tour");
}

} // namespace Rewards
