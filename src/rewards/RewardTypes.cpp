/*
 * Makes the reward module known to the engine: its config rules, the reward kinds, the data behind
 * chests and cosmetics, and the components of its screens. `RegisterRewardTypes` is the way in and
 * calls one helper for each area, all of which write to the same `TypeRegistry`. A new type
 * belongs in the helper of its area, and a new helper has to be called from `RegisterRewardTypes`
 * to have an effect.
 */
#include "rewards/RewardTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/models/Material.h"
#include "rewards/chest_queue/ChestChecks.h"
#include "rewards/chest_queue/ChestQueueData.h"
#include "rewards/chest_queue/screens/ChestQueueInfoScreen.h"
#include "rewards/chest_queue/screens/FreeChestButtonController.h"
#include "rewards/chest_queue/screens/TimedChestController.h"
#include "rewards/customization/CosmeticChecks.h"
#include "rewards/customization/DecalController.h"
#include "rewards/customization/previews/BackgroundControllerMainMenu.h"
#include "rewards/customization/previews/BackgroundControllerSmashFX.h"
#include "rewards/customization/previews/BackgroundControllerTrail.h"
#include "rewards/customization/previews/BackgroundRotateController.h"
#include "rewards/customization/screens/CustomizationScreen.h"
#include "rewards/customization/screens/CustomizationTabCostumes.h"
#include "rewards/customization/screens/CustomizationTabSmashFX.h"
#include "rewards/customization/screens/CustomizationTabTrails.h"
#include "rewards/fallback/FallbackRewardData.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"
#include "rewards/kinds/RawRewards.h"
#include "rewards/kinds/UnlockRewards.h"
#include "rewards/reveal/screens/RewardContainer.h"
#include "rewards/reveal/screens/RewardDisplayFrame.h"
#include "rewards/reveal/screens/RewardSequenceEntry.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"

namespace Rewards {
namespace {

// Ties a name to each class that can stand behind an `IRewardData`. The names are separate from
// the class names, so a class can be renamed without touching its string, whereas a changed string
// no longer matches data that uses the old one.
void RegisterKinds(TypeRegistry& types) {
    types.AddKind<IRewardData, AbilityRewardData>("Ability");
    types.AddKind<IRewardData, ChestRewardData>("Chest");
    types.AddKind<IRewardData, CostumeRewardData>("Costume");
    types.AddKind<IRewardData, CostumeFragmentRewardData>("CostumeFragment");
    types.AddKind<IRewardData, FeatureRewardData>("Feature");
    types.AddKind<IRewardData, GearRewardData>("Gear");
    types.AddKind<IRewardData, ModeRewardData>("Mode");
    types.AddKind<IRewardData, RawRewardData>("Raw");
    types.AddKind<IRewardData, SmashFXRewardData>("SmashFX");
    types.AddKind<IRewardData, TourRewardData>("Tour");
    types.AddKind<IRewardData, TrailRewardData>("Trail");
}

void RegisterChests(TypeRegistry& types) {
    // `CheckChestTables` repeats this path as the label of the problems it finds in chests, so a
    // move of the table has to be made in both places.
    types.AddTable<ChestData>("data/chests/chests.json");
    // Chests are a table of many entries, while the database is a single object.
    // `Assets::Get<ChestDatabase>()` in the chest checks asks for that one object.
    types.AddSingle<ChestDatabase>("data/chests/chest_database.json");
    // The path is also the label under which `CheckChestTables` reports the queues.
    types.AddSingle<ChestQueue::ChestQueueDatabase>("data/chests/chest_queues.json");
    // The controllers and screens come from three namespaces, yet share one call because all of
    // them serve chests.
    types.AddComponents<RewardPath::TimedChestController, ChestQueue::ChestQueueInfoScreen, Main::FreeChestProgress,
                        Main::FreeChestButtonController>();
}

void RegisterCosmetics(TypeRegistry& types) {
    types.AddTable<CostumeData>("data/cosmetics/costumes.json");
    types.AddTable<TrailData>("data/cosmetics/trails.json");
    types.AddTable<SmashFXData>("data/cosmetics/smash_effects.json");
    types.AddSingle<CustomizationSystem::CustomizationDatabase>("data/cosmetics/customization_database.json");
    // Kept with the cosmetics because its data lies in the same folder, though its type comes from
    // the fallback code.
    types.AddSingle<FallbackRewardDatabase>("data/cosmetics/fallback_rewards.json");
}

void RegisterPreviews(TypeRegistry& types) {
    types.AddComponents<App::DecalController>();
    types.AddComponents<Main::BackgroundControllerCostume, Main::BackgroundControllerMainMenu,
                        Main::BackgroundControllerTrail, Main::BackgroundControllerSmashFX,
                        Main::BackgroundRotateController>();
}

void RegisterCustomizationScreens(TypeRegistry& types) {
    using namespace CustomizationSystem::UI;
    // The using directive above is confined to this function, so the short names of the
    // customization UI cannot clash with others in the file.
    types.AddComponents<CustomizationScreen, CustomizationTabCostumes, CustomizationTabTrails, CustomizationTabSmashFX,
                        CustomizationItemCostume, CustomizationItemTrail, CustomizationItemSmashFX>();
}

void RegisterReveals(TypeRegistry& types) {
    types.AddComponents<RewardArea, RewardContainer, RewardDisplayFrame, RewardSequenceEntry, RewardSequenceScreen,
                        RewardViewController>();
}

} // namespace

void RegisterRewardTypes(TypeRegistry& types) {
    // The config rules go to a registry of their own and not to `types`, which is why these two
    // calls take no argument.
    AddChestConfigRules();
    CustomizationSystem::AddCosmeticConfigRules();
    RegisterKinds(types);
    RegisterChests(types);
    RegisterCosmetics(types);
    RegisterPreviews(types);
    RegisterCustomizationScreens(types);
    RegisterReveals(types);
}

} // namespace Rewards
