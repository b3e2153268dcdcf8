/*
 * Passes a finished event to the live-ops service for erasing, and keeps its own `_stayOff`,
 * separate from the config's.
 */
#include "content/liveops/LiveEventService.h"

#include "content/liveops/ILiveOpsService.h"

namespace Content::LiveOps {

void LiveEventService::EraseSnapshot(const EventData& calendarEvent) const {
    EraseEventSnapshot(_liveOps, calendarEvent);
}

void LiveEventService::StayOff(std::string_view what, const EventData& calendarEvent, std::string_view why) const {
    _stayOff.Tell(what, calendarEvent, why);
}

} // namespace Content::LiveOps
