/*
 * Appends app events and user properties to one outbox, each with its time, as long as collection
 * is on.
 */
#include "standins/analytics/LocalAppEvents.h"

#include "engine/platform/storage/Outbox.h"

namespace Standins {
namespace {

constexpr std::string_view Channel = "app_events";

} // namespace

void LocalAppEvents::LogEvent(const std::string& name, const TextParameters& parameters) {
    Record(name, ToJson(parameters));
}

void LocalAppEvents::LogTypedEvent(const std::string& name, const OrderedMap<std::string, Json>& parameters) {
    Record(name, ToJson(parameters));
}

// Both kinds of event end here, so that they share one record shape and one check. What arrives
// while collection is off is dropped, not kept for later.
void LocalAppEvents::Record(const std::string& name, const Json& parameters) const {
    if (_isCollecting)
        Outbox::Append(Channel, {{"time", Clock::GetUnixTime()}, {"event", name}, {"parameters", parameters}});
}

void LocalAppEvents::SetUserProperty(const std::string& name, const std::string& value) {
    if (_isCollecting)
        Outbox::Append(Channel, {{"time", Clock::GetUnixTime()}, {"property", name}, {"value", value}});
}

} // namespace Standins
