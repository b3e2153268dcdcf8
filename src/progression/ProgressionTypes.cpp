/*
 * Registers the progression module's data and components with the type registry: the reward road
 * first, then the leagues, then the round ends. Asset types are tied here to their paths under
 * data/, so moving one of those JSON files or adding a component to these screens means a change
 * in this function.
 */
#include "progression/ProgressionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/configs/ConfigInstaller.h"
#include "progression/leagues/LeagueData.h"
#include "progression/leagues/screens/LeagueBar.h"
#include "progression/leagues/screens/LeagueButton.h"
#include "progression/leagues/screens/LeagueHintController.h"
#include "progression/leagues/screens/LeagueScreen.h"
#include "progression/road/RewardPathManager.h"
#include "progression/road/RoadChecks.h"
#include "progression/road/screens/RewardPathEntryController.h"
#include "progression/road/screens/RewardPathScreen.h"
#include "progression/road/screens/unlocks/AbilityUnlockedScreen.h"
#include "progression/road/screens/unlocks/GearUnlockedScreen.h"
#include "progression/road/screens/unlocks/ModeUnlockedScreen.h"
#include "progression/road/screens/unlocks/TourUnlockedScreen.h"
#include "progression/round_end/RoundEndDatabase.h"

namespace Progression {

void RegisterProgressionTypes(TypeRegistry& types) {
    AddRoadConfigRules();
    types.AddFolder<RewardPathData>("data/progress/roads/");
    types.AddSingle<RewardPathDatabase>("data/progress/road_database.json");
    VornGames::Framework::Configs::ConfigInstaller::Register<RewardPathConfigs>(types);
    types.AddComponents<RewardCard, RewardPathDividerController, RewardPathEntryController,
                        RewardPathTourEntryController, RewardPathScreen>();
    types.AddComponents<Main::TourUnlockedScreen, Main::ModeUnlockedScreen, Combat::AbilityUnlockedScreen,
                        Combat::GearUnlockedScreen>();

    // CheckLeagueTables names the same path in its problems, so the two have to change together.
    // LeagueData::OnRead holds the rules that the file's ladder has to meet.
    types.AddSingle<Main::LeagueData>("data/progress/leagues.json");
    types.AddComponents<Main::LeagueScreen, Main::LeagueBar, Main::LeagueButton, Main::LeagueHintController>();

    types.AddTable<Main::RoundEndType>("data/menu/round_ends.json");
    types.AddSingle<Main::RoundEndDatabase>("data/menu/round_end_database.json");
}

} // namespace Progression
