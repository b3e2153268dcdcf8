#include "core/CoreTypes.h"

#include "core/injection/AutoBinder.h"
#include "core/injection/AutoInjector.h"
#include "core/profile/PlayerProfileData.h"
#include "core/rewards/RewardData.h"
#include "core/save/SaveManager.h"
#include "engine/assets/TypeRegistry.h"

namespace Core {
namespace {

void RegisterRewardTypes(TypeRegistry& types) {
    types.AddTable<CurrencyData>("data/currencies.json");
    types.AddFolder<RewardDataAsset>("data/rewards/");
    types.AddKind<IRewardData, CurrencyRewardData>("Currency");
    types.AddKind<IRewardData, MultiRewardData>("Multi");
    types.AddKind<IRewardData, RandomRewardData>("Random");
    types.AddKind<IRewardData, RewardDataReference>("Reference");
}

} // namespace

void RegisterCoreTypes(TypeRegistry& types) {
    types.AddComponents<AutoBinder, AutoInjector, SaveManager>();
    types.AddSingle<PlayerProfileData>("data/player_profile.json");
    RegisterRewardTypes(types);
}

} // namespace Core
