#include "content/liveops/StayOffLines.h"

namespace Content::LiveOps {

void StayOffLines::Tell(std::string_view what, const EventData& calendarEvent, std::string_view why) {
    std::string line = fmt::format("The {} '{}' stays off: {}", what, calendarEvent.id, why);
    // The rules bound an event's content, so a run keeps little of what it has told.
    if (_told.insert(line + '\n' + calendarEvent.config.dump()).second)
        Log::Warning("{}", line);
}

} // namespace Content::LiveOps
