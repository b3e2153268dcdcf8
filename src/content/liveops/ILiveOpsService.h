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

/// For a feature that finishes an expired event after its hand-over, as its screens close: the event is not handed
/// over again. Nothing while the service is not bound, as in a test of the feature alone.
inline void EraseEventSnapshot(const Ref<ILiveOpsService>& liveOps, const EventData& calendarEvent) {
    if (liveOps)
        liveOps->EraseEventSnapshot(calendarEvent);
}

} // namespace Content::LiveOps
