#include "standins/analytics/LocalAppEvents.h"

#include "engine/platform/storage/Outbox.h"

namespace Standins {
namespace {

constexpr std::string_view Channel = "app_events";

} // namespace

void LocalAppEvents::LogEvent(const std::string& name, const TextParameters& parameters) {
    if (_isCollecting)
        Outbox::Append(Channel, {{"time", Clock::GetUnixTime()}, {"event", name}, {"parameters", ToJson(parameters)}});
}

void LocalAppEvents::SetUserProperty(const std::string& name, const std::string& value) {
    if (_isCollecting)
        Outbox::Append(Channel, {{"time", Clock::GetUnixTime()}, {"property", name}, {"value", value}});
}

} // namespace Standins
