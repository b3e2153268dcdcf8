#pragma once

#include "backend/library/analytics/Analytics.h"

namespace Halyx {

/// Records a step of a privacy flow with the backend's analytics. `details` is an object.
inline void LogGdprEvent(std::string_view name, const Json& details = Json::object()) {
    Json parameters{{"gdpr_event", name}};
    parameters.update(details);
    Analytics::LogStatic("gdpr_api", parameters);
}

} // namespace Halyx
