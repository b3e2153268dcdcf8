#pragma once

#include "content/liveops/EventConfig.h"

#include <set>

namespace Content::LiveOps {

/// The warnings that say why a live event stays off, "The <what> '<id>' stays off: <why>". The calendar hands the
/// same event over at every retry of a start-up, so the same event with the same content and reason is told once.
class StayOffLines {
public:
    void Tell(std::string_view what, const EventData& calendarEvent, std::string_view why);
    /// A new run tells them again.
    void Forget() { _told.clear(); }

private:
    std::set<std::string> _told;
};

} // namespace Content::LiveOps
