#pragma once

#include "content/liveops/EventConfig.h"

namespace Content::LiveOps {

/// Turns the backend's calendars into running live events.
class ILiveOpsService {
public:
    virtual ~ILiveOpsService() = default;

    /// For a feature that has finished an expired event, so that it is not handed over again.
    virtual void EraseEventSnapshot(const EventData& calendarEvent) = 0;
    /// Fetches and hands over again, in the background.
    virtual void FetchCalendar() = 0;
    /// Hands over the events of these calendars, and expires the snapshots that none of them runs.
    virtual Task<> GetCalendarsByID(std::vector<std::string> calendarIds) = 0;
};

} // namespace Content::LiveOps
