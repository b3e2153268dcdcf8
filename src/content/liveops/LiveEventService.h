#pragma once

#include "content/liveops/StayOffLines.h"
#include "core/Prelude.h"

namespace Content::LiveOps {

class ILiveOpsService;

/// The kit's side for the service of a live event, which the event's config makes: the service erases the snapshot
/// of an event that it has finished, so that it is not handed over again, and tells once why an event stays off, as
/// the config does.
class LiveEventService : public Object {
protected:
    /// Nothing while the live-ops client is not bound, as in a test of the feature alone.
    void EraseSnapshot(const EventData& calendarEvent) const;
    void StayOff(std::string_view what, const EventData& calendarEvent, std::string_view why) const;

private:
    /// The service lives for a run, and so does what it has told.
    mutable StayOffLines _stayOff;
    mutable Inject<ILiveOpsService> _liveOps{this, WhileBound};
};

} // namespace Content::LiveOps
