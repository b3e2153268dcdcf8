#pragma once

#include "engine/Prelude.h"

namespace VornGames::Framework::VornHalyx {

/// One run of a live event.
struct EventData {
    /// Different for each run.
    std::string id;
    std::string name;
    /// Says which feature it belongs to.
    std::string templateId;
    /// For that feature to read.
    Json config;
    /// Seconds since the epoch.
    std::int64_t startDateSec = 0;
    std::int64_t endDateSec = 0;
    int templateVersion = 0;
    std::string templateTypeId;
    std::string templateTypeName;

    DESCRIBE(EventData, (), id, name, templateId, config, startDateSec, endDateSec, templateVersion, templateTypeId,
             templateTypeName)
};

struct CalendarData {
    std::string calendarId;
    std::string calendarName;
    std::vector<EventData> events;

    DESCRIBE(CalendarData, (), calendarId, calendarName, events)
};

/// The backend's calendars of live events. Each that has arrived is remembered, also for later runs.
class ILiveOpsCalendarProvider {
public:
    using Calendars = OrderedMap<std::string, CalendarData>;

    virtual ~ILiveOpsCalendarProvider() = default;

    virtual bool IsReady() const = 0;
    virtual const Calendars& GetCalendars() = 0;
    /// From what is remembered, without asking.
    virtual std::optional<CalendarData> TryGetCalendarById(std::string_view calendarId) = 0;

    /// An empty id asks for the default calendar. True if one came; it is remembered under the id that it names itself.
    /// An answer that names another calendar than the one asked for is refused.
    /// Fails only when the player is not logged in, so that a loading step is tried again.
    virtual Task<bool> FetchCalendar(std::string calendarId, CancellationToken token = {}) = 0;
    /// Asks only until it has had one.
    virtual Task<std::optional<CalendarData>> GetDefaultCalendar(CancellationToken token = {}) = 0;
};

} // namespace VornGames::Framework::VornHalyx
