#include "content/liveops/LiveEventConfig.h"

#include "content/liveops/ILiveOpsService.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Content::LiveOps {

void LiveEventConfig::Initialize(const EventData& calendarEvent, ActivationType activation) const {
    if (activation == ActivationType::Early && !TakesEarlyEvents())
        return;
    Take(calendarEvent, activation);
}

Json LiveEventConfig::ReadContent(const Json& config) {
    Json content = config.is_string() ? ParseJson(config.get<std::string>()) : config;
    if (!content.is_null() && !content.is_object())
        throw DataError{"its config is not an object"};
    return content;
}

void LiveEventConfig::EraseSnapshot(const EventData& calendarEvent) const {
    EraseEventSnapshot(_liveOps, calendarEvent);
}

void LiveEventConfig::StayOff(std::string_view what, const EventData& calendarEvent, std::string_view why) const {
    std::string line = fmt::format("The {} '{}' stays off: {}", what, calendarEvent.id, why);
    // The rules bound an event's content, so a run keeps little of what it has told.
    if (_told.insert(line + '\n' + calendarEvent.config.dump()).second)
        Log::Warning("{}", line);
}

void LiveEventConfig::BeginRun() const {
    _run.UnbindAll();
    _run.ReleaseAll();
    _told.clear();
}

void LiveEventConfig::LetGoBeforeRestart(const Ref<Object>& service) const {
    const Ref<VornGames::Framework::IVornFrameworkGateway> gateway = _gateway;
    if (!gateway)
        return;
    gateway->OnBeforeRestart.Subscribe(service, [this, gateway, service] {
        _run.UnbindAll();
        gateway->OnBeforeRestart.Unsubscribe(service);
        EndRun();
    });
}

void LiveEventConfig::EndRun() const {
    _run.ReleaseAll();
    _told.clear();
}

} // namespace Content::LiveOps
