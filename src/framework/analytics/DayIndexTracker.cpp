/*
 * Keeps the first open time in the preferences and works out from it which reach-day events are
 * due today. The time has to be set before events are taken, or none are due.
 */
#include "framework/analytics/DayIndexTracker.h"

#include "engine/platform/storage/Preferences.h"
#include "framework/common/Text.h"

namespace VornGames::Framework::Analytics {
namespace {

constexpr const char* FirstOpenTimeSaveKey = "VornGames.Framework.Config.FirstOpenTime";

std::optional<double> GetDaysAfterFirstOpen() {
    constexpr double SecondsPerDay = 24 * 60 * 60;
    const auto firstOpen = Common::ParseNumber<std::int64_t>(System<Preferences>().GetString(FirstOpenTimeSaveKey));
    if (!firstOpen)
        return std::nullopt;
    // Rounds down to whole days: 36 hours give 1.5 and so day 1. A clock set back to before the
    // first open gives -1, not day 0.
    return std::floor((static_cast<double>(Clock::GetUnixTime()) - static_cast<double>(*firstOpen)) / SecondsPerDay);
}

} // namespace

std::string DayIndexTracker::GetFirstOpenTime() {
    return System<Preferences>().GetString(FirstOpenTimeSaveKey, "0");
}

void DayIndexTracker::SetFirstOpenTimeToNow() {
    System<Preferences>().SetString(FirstOpenTimeSaveKey, std::to_string(Clock::GetUnixTime()));
}

std::vector<ReachDayEvent> DayIndexTracker::TakeDueEvents() {
    const std::optional<double> today = GetDaysAfterFirstOpen();
    std::vector<ReachDayEvent> due;
    for (const ReachDayEvent& event : _settings->ReachDayEvents) {
        const std::string sentKey = fmt::format("{0}-{1}", event.DayIndex, event.EventId.GetValue());
        // The day must match exactly, so a milestone is skipped if nothing asks on its day.
        // Without a first open time, today is empty and matches no index.
        if (today == event.DayIndex && !System<Preferences>().Has(sentKey)) {
            System<Preferences>().SetInt(sentKey, 1);
            due.push_back(event);
        }
    }
    return due;
}

} // namespace VornGames::Framework::Analytics
