/*
 * Builds a list of faults, from broken bodies to dropped connections, for the backend tests to
 * force one at a time.
 */
#pragma once

#include "standins/backend/http/Fault.h"

#include <vector>

namespace Testing {

/// Every way in which one answer on that path can be useless.
inline std::vector<Standins::Backend::Fault> MakeHostileAnswers(const std::string& path) {
    using Standins::Backend::Fault;
    // Covers bad syntax, deep nesting, excessive size, wrong field types, error statuses and
    // broken transfers. The body with wrong types combines fields of several services, so one list
    // suits them all.
    std::vector<Fault> faults{
        {.body = ""},
        {.body = "<html>\xff\xfe"},
        {.body = "[1, 2]"},
        {.body = std::string(200'000, '[') + std::string(200'000, ']')},
        {.body = std::string(9 << 20, ' ')},
        {.body =
             R"({"accessToken": 1, "configuration": [], "calendarId": "live", "events": 3, "value": {}, "assets": [7],
                     "directMessages": 1, "feeds": 1, "result": [1]})"},
        {.status = 429},
        {.status = 503},
        {.drop = true},
        {.cutAfter = 5},
        {.delay = Fault::Forever},
    };
    // Every fault applies once, so a test can force the next one afterwards.
    for (Fault& fault : faults) {
        fault.path = path;
        fault.times = 1;
    }
    return faults;
}

} // namespace Testing
