/*
 * Gathers the faults in the game's data as lines of text, in two stages. CheckData has the engine
 * check the assets first and goes on to CheckTables only if that finds nothing. CheckTables hands
 * one vector by reference through the checks of the game's parts, so a single run can report on
 * many tables at once. Two of its inputs are prepared here: calendar entries become events that
 * the config rules can judge, and two popup templates are built for the icons they show.
 */
#include "composition/DataCheck.h"

#include "app/economy/CurrencyChecks.h"
#include "backend/calendar/ILiveOpsCalendarProvider.h"
#include "challenges/ChallengesChecks.h"
#include "combat/CombatChecks.h"
#include "composition/CalendarChecks.h"
#include "composition/ChaseChecks.h"
#include "engine/assets/CheckAssets.h"
#include "events/season_pass/SeasonPassChecks.h"
#include "framework/configs/ConfigInstaller.h"
#include "framework/configs/ConfigRules.h"
#include "menu/tours/TourChecks.h"
#include "missions/MissionChecks.h"
#include "progression/leagues/LeagueChecks.h"
#include "progression/road/RoadChecks.h"
#include "rewards/chest_queue/ChestChecks.h"
#include "rewards/chest_queue/screens/ChestQueueInfoScreen.h"
#include "rewards/customization/CosmeticChecks.h"
#include "rewards/fallback/FallbackChecks.h"
#include "rewards/icons/RewardIconChecks.h"
#include "shop/ShopChecks.h"
#include "shop/screens/ShopInfoScreen.h"
#include "standins/backend/store/Content.h"

namespace Composition {
namespace {

using VornGames::Framework::VornHalyx::EventData;

/// Every occurrence of the shipped calendar keeps the rules that each event from a backend is held to.
void CheckShippedCalendar(std::vector<std::string>& problems) {
    const Standins::Backend::Content content = Standins::Backend::Content::LoadInstalled();
    for (const Standins::Backend::CalendarEntry& entry : content.calendarEntries) {
        // An entry with two configs is checked as two occurrences. The id counts from one and the
        // reported line from zero, so the second config of an entry "x" has the id "x_2" and is
        // reported as "config 1". Each turn is given the dates of the entry's first run, so the
        // rules see the same start for all of them.
        for (std::size_t turn = 0; turn < entry.configs.size(); ++turn) {
            const EventData occurrence{.id = fmt::format("{}_{}", entry.id, turn + 1),
                                       .name = entry.name,
                                       .templateId = entry.templateId,
                                       .config = entry.configs[turn],
                                       .startDateSec = entry.firstStart,
                                       .endDateSec = entry.firstStart + entry.duration,
                                       .templateVersion = entry.templateVersion};
            std::ranges::move(VornGames::Framework::Configs::ConfigRules<EventData>::FindProblems(
                                  occurrence, fmt::format("backend/calendar/{}.json, config {}", entry.id, turn)),
                              std::back_inserter(problems));
        }
    }
}

/// The pictures that the packs' and the chests' popups show for gear yet to be drawn, as their templates set them.
std::vector<Rewards::GenericIcon> ListGenericIcons() {
    // The nodes are kept in locals because the getters below read from components on them, so both
    // must live until the list is filled.
    const Owned<Node> shopInfo = Assets::Get<Template>("screens/shop/ShopInfo").Build();
    const Owned<Node> chestInfo = Assets::Get<Template>("screens/chests/ChestQueueInfo").Build();
    return {
        {"screens/shop/ShopInfo.xml", shopInfo->GetComponent<Shop::UI::ShopInfoScreen>()->GetGearSprite()},
        {"screens/chests/ChestQueueInfo.xml",
         chestInfo->GetComponent<ChestQueue::ChestQueueInfoScreen>()->GetGearIcon()},
    };
}

} // namespace

std::vector<std::string> CheckData() {
    // The answer holds either asset problems or table problems, never both: once the assets are
    // mended, the next run may bring up lines about tables.
    const std::vector<std::string> problems = Engine::CheckAllAssets();
    // Tables that do not load cannot be compared.
    return problems.empty() ? CheckTables() : problems;
}

std::vector<std::string> CheckTables() {
    std::vector<std::string> problems;
    // The config defaults come first, and the lines keep the order of these calls.
    VornGames::Framework::Configs::ConfigInstaller::CheckAllDefaults(problems);
    App::CheckCurrencyTables(problems);
    Combat::CheckCombatTables(problems);
    Main::CheckLeagueTables(problems);
    Main::CheckTourTables(problems);
    Progression::CheckRoadTables(problems);
    Rewards::CheckChestTables(problems);
    CustomizationSystem::CheckCosmeticTables(problems);
    Rewards::CheckFallbackTable(problems);
    Rewards::CheckRewardIcons(problems, ListGenericIcons());
    Shop::CheckShopTables(problems);
    Challenges::CheckChallengesTables(problems);
    Missions::CheckMissionTables(problems);
    Events::SeasonPass::CheckSeasonPassTables(problems);
    CheckShippedCalendar(problems);
    CheckCalendarTables(problems);
    CheckChaseTables(problems);
    return problems;
}

} // namespace Composition
