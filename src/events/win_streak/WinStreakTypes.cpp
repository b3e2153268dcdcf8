#include "events/win_streak/WinStreakTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "events/win_streak/WinStreakPathData.h"
#include "events/win_streak/WinStreakPathEventConfig.h"
#include "events/win_streak/screens/EventButtonController.h"
#include "events/win_streak/screens/EventMenuController.h"
#include "events/win_streak/screens/WinStreakPathExpiredScreen.h"

namespace Events::WinStreakPath {

void RegisterWinStreakTypes(TypeRegistry& types) {
    types.AddTable<WinStreakPathSettingsData>("data/events/win_streak/settings.json");
    types.AddSingle<WinStreakPathDatabase>("data/events/win_streak/database.json");
    types.AddKind<Content::LiveOps::EventConfig, WinStreakPathEventConfig>("WinStreakPathEventConfig");
    types.AddComponents<UI::EventMenuController, UI::EventButtonController, UI::WinStreakPathExpiredScreen>();
}

} // namespace Events::WinStreakPath
