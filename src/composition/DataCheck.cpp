#include "composition/DataCheck.h"

#include "app/economy/CurrencyChecks.h"
#include "challenges/ChallengesChecks.h"
#include "combat/CombatChecks.h"
#include "engine/assets/CheckAssets.h"
#include "events/season_pass/SeasonPassChecks.h"
#include "framework/configs/ConfigInstaller.h"
#include "menu/tours/TourChecks.h"
#include "missions/MissionChecks.h"
#include "progression/leagues/LeagueChecks.h"
#include "progression/road/RoadChecks.h"
#include "rewards/chests/ChestChecks.h"
#include "rewards/customization/CosmeticChecks.h"
#include "shop/ShopChecks.h"

namespace Composition {

std::vector<std::string> CheckData() {
    const std::vector<std::string> problems = Engine::CheckAllAssets();
    // Tables that do not load cannot be compared.
    return problems.empty() ? CheckTables() : problems;
}

std::vector<std::string> CheckTables() {
    std::vector<std::string> problems;
    VornGames::Framework::Configs::ConfigInstaller::CheckAllDefaults(problems);
    App::CheckCurrencyTables(problems);
    Combat::CheckCombatTables(problems);
    Main::CheckLeagueTables(problems);
    Main::CheckTourTables(problems);
    Progression::CheckRoadTables(problems);
    Rewards::CheckChestTables(problems);
    CustomizationSystem::CheckCosmeticTables(problems);
    Shop::CheckShopTables(problems);
    Challenges::CheckChallengesTables(problems);
    Missions::CheckMissionTables(problems);
    Events::SeasonPass::CheckSeasonPassTables(problems);
    return problems;
}

} // namespace Composition
