#include "events/win_streak/WinStreakTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "events/win_streak/WinStreakPathData.h"
#include "events/win_streak/WinStreakPathEventConfig.h"

namespace Events::WinStreakPath {

void RegisterWinStreakTypes(TypeRegistry& types) {
    types.AddTable<WinStreakPathSettingsData>("data/events/win_streak/settings.json");
    types.AddSingle<WinStreakPathDatabase>("data/events/win_streak/database.json");
    types.AddKind<Content::LiveOps::EventConfig, WinStreakPathEventConfig>("WinStreakPathEventConfig");
}

} // namespace Events::WinStreakPath
