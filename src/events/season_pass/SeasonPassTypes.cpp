/*
 * Puts the season pass's types into the given TypeRegistry in one call: its database with the JSON
 * path it belongs to, its event config as a kind of the general one, and its interface components.
 * Nothing is kept here between calls; the registry holds the result.
 */
#include "events/season_pass/SeasonPassTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "events/season_pass/SeasonPassData.h"
#include "events/season_pass/SeasonPassEventConfig.h"
#include "events/season_pass/screens/RewardTabBadge.h"
#include "events/season_pass/screens/SeasonPassBeganScreen.h"
#include "events/season_pass/screens/SeasonPassDailyChestUI.h"
#include "events/season_pass/screens/SeasonPassElementUI.h"
#include "events/season_pass/screens/SeasonPassExpiredScreen.h"
#include "events/season_pass/screens/SeasonPassMenuController.h"
#include "events/season_pass/screens/SeasonPassScreen.h"
#include "events/season_pass/screens/SeasonPassScreenButton.h"
#include "events/season_pass/screens/SeasonPassScreenTabMissions.h"
#include "events/season_pass/screens/SeasonPassScreenTabRewards.h"

namespace Events::SeasonPass {

void RegisterSeasonPassTypes(TypeRegistry& types) {
    types.AddSingle<SeasonPassDatabase>("data/events/season_pass/database.json");
    // The base type comes first, the season pass's own second. The string is a name of its own:
    // renaming the C++ class does not change it.
    types.AddKind<Content::LiveOps::EventConfig, SeasonPassEventConfig>("SeasonPassEventConfig");
    types.AddComponents<UI::SeasonPassScreen, UI::SeasonPassScreenTabMissions, UI::SeasonPassDailyChestUI,
                        UI::SeasonPassScreenTabRewards, UI::SeasonPassElementUI, UI::RewardTabBadge>();
    types.AddComponents<UI::SeasonPassMenuController, UI::SeasonPassScreenButton, UI::SeasonPassBeganScreen,
                        UI::SeasonPassExpiredScreen>();
}

} // namespace Events::SeasonPass
