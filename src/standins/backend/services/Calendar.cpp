/*
 * Works out from the repeating calendar entries which events a client should see now. Nothing is
 * stored: `GetEvents` picks the calendar, and `AddOccurrences` computes the occurrences from the
 * time of the call, in seconds.
 */
#include "standins/backend/services/Services.h"

#include <fmt/format.h>

namespace Standins::Backend {
namespace {

// `number` counts from zero but the id from one, so the first is "x_1" for an entry "x". The
// configs take turns: with three of them, number 4 gets the one at index 1. There must be at least
// one.
Json DescribeOccurrence(const CalendarEntry& entry, std::int64_t number) {
    const std::int64_t start = entry.firstStart + number * entry.period;
    return {{"id", fmt::format("{}_{}", entry.id, number + 1)},
            {"name", entry.name},
            {"templateId", entry.templateId},
            {"config", entry.configs.at(number % entry.configs.size())},
            {"startDateSec", start},
            {"endDateSec", start + entry.duration},
            {"templateVersion", entry.templateVersion},
            {"templateTypeId", entry.templateId},
            {"templateTypeName", entry.name}};
}

/// Adds the first occurrence that has not ended and, once that has begun, the one after it.
void AddOccurrences(const CalendarEntry& entry, std::int64_t now, Json& events) {
    const std::int64_t sinceFirstEnd = now - (entry.firstStart + entry.duration);
    if (entry.period == 0 && sinceFirstEnd > 0)
        return;
    // Rounds up to the next occurrence that is still to end. With a first start of 1000, a
    // duration of 100 and a period of 500, a time of 1600 gives (500 + 499) / 500 = 1, which ends
    // right then, and 1601 gives 2. A period of zero means a single occurrence and never reaches
    // the division.
    const std::int64_t current = sinceFirstEnd > 0 ? (sinceFirstEnd + entry.period - 1) / entry.period : 0;
    events.push_back(DescribeOccurrence(entry, current));
    if (entry.period != 0 && entry.firstStart + current * entry.period <= now)
        events.push_back(DescribeOccurrence(entry, current + 1));
}

Response GetEvents(Call& call) {
    std::string calendarId = call.request.GetQueryValue("defaultCalendarId");
    if (calendarId.empty())
        calendarId = call.content.defaultCalendarId;

    // The default calendar is known even without entries and then gives an empty list; another one
    // without entries is refused.
    bool isKnown = calendarId == call.content.defaultCalendarId;
    Json events = Json::array();
    for (const CalendarEntry& entry : call.content.calendarEntries) {
        if (entry.calendarId == calendarId) {
            isKnown = true;
            AddOccurrences(entry, call.now / 1000, events);
        }
    }
    if (!isKnown)
        throw Refusal(404, "No such calendar");
    return Response::Of({{"calendarId", calendarId}, {"calendarName", calendarId}, {"events", events}});
}

} // namespace

void AddCalendarRoutes(Router& router) {
    router.Add("POST /eventcalendar/1/apps/{app}/players/{player}/events", GetEvents);
}

} // namespace Standins::Backend
