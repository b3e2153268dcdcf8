#pragma once

#include "framework/settings/VornFrameworkSettings.h"

namespace VornGames::Framework::Analytics {

/// Knows when the game was first opened, and which of the reach-day milestones have been reported since.
class DayIndexTracker : public Object {
public:
    explicit DayIndexTracker(Ref<VornFrameworkSettings> settings) : _settings(std::move(settings)) {}

    /// Seconds since the epoch, as text; "0" if there is none.
    static std::string GetFirstOpenTime();
    static void SetFirstOpenTimeToNow();

    /// Today's milestones. Each is handed out once.
    std::vector<ReachDayEvent> TakeDueEvents();

private:
    Ref<VornFrameworkSettings> _settings;
};

} // namespace VornGames::Framework::Analytics
