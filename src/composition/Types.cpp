/*
 * Tells the type registry about the engine's types and then the game's, by calling one function
 * for each module. Both the game's start and the data check go through RegisterAllTypes before
 * they load game data. A module that is missing from the list leaves its types unknown to the
 * registry.
 */
#include "composition/Types.h"

#include "app/AppTypes.h"
#include "challenges/ChallengesTypes.h"
#include "challenges/screens/ChallengesScreenTypes.h"
#include "combat/CombatTypes.h"
#include "composition/ProjectContext.h"
#include "composition/bridge/VornContextSceneInstaller.h"
#include "content/ContentTypes.h"
#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "events/rewarded_meter/RewardedMeterTypes.h"
#include "events/season_pass/SeasonPassTypes.h"
#include "events/win_streak/WinStreakTypes.h"
#include "framework/FrameworkTypes.h"
#include "match/MatchTypes.h"
#include "match_modes/MatchScreenTypes.h"
#include "menu/MenuTypes.h"
#include "missions/MissionTypes.h"
#include "progression/ProgressionTypes.h"
#include "rewards/RewardTypes.h"
#include "shop/ShopTypes.h"
#include "standins/Standins.h"
#include "world/WorldTypes.h"

namespace Composition {

// The engine's part stands apart, so that a caller whose registry already has those types can add
// the game's alone.
void RegisterAllTypes(Engine::TypeRegistry& types) {
    Engine::RegisterEngineTypes(types);
    RegisterGameTypes(types);
}

void RegisterGameTypes(Engine::TypeRegistry& types) {
    // These two components belong to the composition itself, so no module's function below
    // registers them.
    types.AddComponents<ProjectContext, VornContextSceneInstaller>();
    Core::RegisterCoreTypes(types);
    VornGames::Framework::RegisterFrameworkTypes(types);
    App::RegisterAppTypes(types);
    Content::RegisterContentTypes(types);
    Combat::RegisterCombatTypes(types);
    World::RegisterWorldTypes(types);
    Game::RegisterMatchTypes(types);
    Game::RegisterMatchScreenTypes(types);
    Main::RegisterMenuTypes(types);
    Progression::RegisterProgressionTypes(types);
    Rewards::RegisterRewardTypes(types);
    Shop::RegisterShopTypes(types);
    Challenges::RegisterChallengesTypes(types);
    Missions::RegisterMissionTypes(types);
    Events::RegisterRewardedMeterTypes(types);
    Events::SeasonPass::RegisterSeasonPassTypes(types);
    Challenges::UI::RegisterChallengesScreenTypes(types);
    Events::WinStreakPath::RegisterWinStreakTypes(types);
    Standins::RegisterStandinTypes(types);
}

} // namespace Composition
