/*
 * Makes the win streak event's types known to the engine's type registry in one call. The settings
 * rows and the database are each tied to a JSON file, the event config is entered as a kind of the
 * live-ops config, and the screen components are listed by type.
 */
#include "events/win_streak/WinStreakTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "events/win_streak/WinStreakPathData.h"
#include "events/win_streak/WinStreakPathEventConfig.h"
#include "events/win_streak/screens/EventButtonController.h"
#include "events/win_streak/screens/EventMenuController.h"
#include "events/win_streak/screens/KeepPlayingController.h"
#include "events/win_streak/screens/NodeRewardContainer.h"
#include "events/win_streak/screens/PathPrompts.h"
#include "events/win_streak/screens/ProgressBarController.h"
#include "events/win_streak/screens/ProgressController.h"
#include "events/win_streak/screens/TierController.h"
#include "events/win_streak/screens/WinStreakPathExpiredScreen.h"
#include "events/win_streak/screens/WinStreakPathScreen.h"

namespace Events::WinStreakPath {

void RegisterWinStreakTypes(TypeRegistry& types) {
    // A table holds many settings, of which RegisterEvent picks one by id; the database it asks is
    // the single object below.
    types.AddTable<WinStreakPathSettingsData>("data/events/win_streak/settings.json");
    types.AddSingle<WinStreakPathDatabase>("data/events/win_streak/database.json");
    // The name is a plain string, so renaming the class leaves it as it was.
    types.AddKind<Content::LiveOps::EventConfig, WinStreakPathEventConfig>("WinStreakPathEventConfig");
    types.AddComponents<UI::WinStreakPathScreen, UI::TierController, UI::ProgressBarController, UI::NodeRewardContainer,
                        UI::ProgressController, UI::KeepPlayingController, UI::CashOutController,
                        UI::PathCompleteController, UI::PathSelectorController, UI::PathSelectorButton,
                        UI::RoundIntroController>();
    types.AddComponents<UI::EventMenuController, UI::EventButtonController, UI::WinStreakPathExpiredScreen>();
}

} // namespace Events::WinStreakPath
