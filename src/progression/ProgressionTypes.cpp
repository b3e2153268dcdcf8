#include "progression/ProgressionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/configs/ConfigInstaller.h"
#include "progression/road/RewardPathManager.h"
#include "progression/road/screens/RewardPathEntryController.h"
#include "progression/road/screens/RewardPathScreen.h"

namespace Progression {

void RegisterProgressionTypes(TypeRegistry& types) {
    types.AddFolder<RewardPathData>("data/progress/roads/");
    types.AddSingle<RewardPathDatabase>("data/progress/road_database.json");
    VornGames::Framework::Configs::ConfigInstaller::Register<RewardPathConfigs>(types);
    types.AddComponents<RewardCard, RewardPathDividerController, RewardPathEntryController,
                        RewardPathTourEntryController, RewardPathScreen>();
}

} // namespace Progression
