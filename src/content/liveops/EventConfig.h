#pragma once

#include "backend/calendar/ILiveOpsCalendarProvider.h"
#include "engine/Prelude.h"

namespace Content::LiveOps {

class EventContentCheck;

using VornGames::Framework::VornHalyx::EventData;

/// How a calendar event reaches the feature that runs it.
enum class ActivationType : std::int32_t {
    /// Starts within a few days; the same event comes again as `Ongoing` when it starts.
    Early = 0,
    Ongoing = 1,
    /// Was running in an earlier run and is no longer. Comes at every start-up until the feature erases its snapshot.
    Expired = 2,
};
DESCRIBE_ENUM(ActivationType, Early, Ongoing, Expired)

/// A feature's side of its live events: one row of data/liveops/event_configs.json, whose `kind` the feature
/// registers. It may be handed the same event more than once in a run, and must take that calmly.
class EventConfig : public Asset {
public:
    /// The calendar template that it serves, compared exactly.
    std::string TemplateId;

    /// The event's own settings are the JSON object in its `config`.
    virtual void Initialize(const EventData& calendarEvent, ActivationType activation) const = 0;
    /// Notes what the event's content (an object) breaks of the feature's rules: types, caps on every list, amount and
    /// count. It is handed over only when it breaks none; what the game cannot grant as written is the feature's to
    /// leave out as it reads the content.
    virtual void CheckContent(const EventContentCheck& check, const Json& content) const = 0;

    DESCRIBE(EventConfig, (Asset), TemplateId)
};

} // namespace Content::LiveOps
