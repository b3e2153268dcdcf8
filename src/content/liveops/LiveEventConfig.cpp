/*
 * Filters and guards the hand-over of an event to the feature's `Take`, and ends the run's
 * service. A `DataError` from `Take` becomes a `StayOff` line instead of reaching the caller.
 * `BeginRun` clears what an earlier run left in `_run` before a new service is made there, and the
 * restart handler clears it again.
 */
#include "content/liveops/LiveEventConfig.h"

#include "content/liveops/ILiveOpsService.h"
#include "content/liveops/LiveEventRules.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Content::LiveOps {

void LiveEventConfig::Initialize(const EventData& calendarEvent, ActivationType activation) const {
    if (activation == ActivationType::Early && !TakesEarlyEvents())
        return;
    try {
        Take(calendarEvent, activation);
    } catch (const DataError& error) {
        // Content that keeps the rules and still cannot be read: the event stays off, and is told once a run.
        StayOff("live event", calendarEvent, error.what());
    }
}

Json LiveEventConfig::ReadContent(const Json& config) {
    try {
        return ReadEventContent(config);
    } catch (const DataError& error) {
        // The reader's message lacks a subject, so "is not an object" becomes "its config is not
        // an object".
        throw DataError{fmt::format("its config {}", error.what())};
    }
}

void LiveEventConfig::EraseSnapshot(const EventData& calendarEvent) const {
    EraseEventSnapshot(_liveOps, calendarEvent);
}

void LiveEventConfig::StayOff(std::string_view what, const EventData& calendarEvent, std::string_view why) const {
    _stayOff.Tell(what, calendarEvent, why);
}

void LiveEventConfig::BeginRun() const {
    _run.UnbindAll();
    _run.ReleaseAll();
    _stayOff.Forget();
}

void LiveEventConfig::LetGoBeforeRestart(const Ref<Object>& service) const {
    // Without a gateway nothing is subscribed, and the service stays until the next `BeginRun`
    // clears the scope.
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
    _stayOff.Forget();
}

} // namespace Content::LiveOps
