#pragma once

#include "backend/calendar/ILiveOpsCalendarProvider.h"
#include "engine/Prelude.h"

namespace Content::LiveOps {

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

    DESCRIBE(EventConfig, (Asset), TemplateId)
};

} // namespace Content::LiveOps
