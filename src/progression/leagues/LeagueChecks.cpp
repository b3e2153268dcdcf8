/*
 * Looks up the loaded ladder's points icon among the known text sprites and reports a miss under
 * the path of leagues.json.
 */
#include "progression/leagues/LeagueChecks.h"

#include "app/economy/CurrencyChecks.h"
#include "progression/leagues/LeagueData.h"

namespace Main {

void CheckLeagueTables(std::vector<std::string>& problems) {
    const TableCheck check{problems, "data/progress/leagues.json"};
    const std::string& sprite = Assets::Get<LeagueData>().PointsFontSpriteName;
    check.Require(App::IsTextSprite(sprite), "the PointsFontSpriteName '{}' is not in text/markup.json", sprite);
}

} // namespace Main
