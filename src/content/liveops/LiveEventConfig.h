#pragma once

#include "content/liveops/EventConfig.h"
#include "content/liveops/StayOffLines.h"
#include "core/injection/BindingScope.h"

#include <functional>
#include <set>

namespace VornGames::Framework {
class IVornFrameworkGateway;
}

namespace Content::LiveOps {

class ILiveOpsService;

/// What every live event's config does alike, so that a feature's row only says what an event means to it. It leaves
/// out an event announced early unless the feature counts down to it, reads the event's settings, erases the snapshot
/// of an event that has nothing left to finish, makes the feature's service with the first event of a run and lets
/// it go before a restart, and tells once why an event stays off.
class LiveEventConfig : public EventConfig {
public:
    void Initialize(const EventData& calendarEvent, ActivationType activation) const final;

    /// The event's settings: the object in its `config`, or the object in the text that the backend may send instead.
    /// Null when it has none. Throws `DataError` for anything else.
    static Json ReadContent(const Json& config);

    DESCRIBE(LiveEventConfig, (EventConfig))

protected:
    /// For a feature that counts down to an event's start; the others hear of it once it runs.
    virtual bool TakesEarlyEvents() const { return false; }
    /// An event that has started, or one announced early to a feature that takes those. A `DataError` keeps it off.
    virtual void Take(const EventData& calendarEvent, ActivationType activation) const = 0;

    /// For an expired event that has nothing left to finish, so that it is not handed over again.
    void EraseSnapshot(const EventData& calendarEvent) const;
    /// One warning, "The <what> '<id>' stays off: <why>". The calendar hands the same event over at every retry of a
    /// start-up, so the same event with the same content and reason is told once a run.
    void StayOff(std::string_view what, const EventData& calendarEvent, std::string_view why) const;

    /// The feature's service for this run: made and bound with the first event that needs it, beside what
    /// `bindBeside` adds, and let go before the framework restarts, so that the next run's context makes its own.
    /// `bound` is the one bound already, if any; `bindFirst` binds what the service needs as it is made.
    template <class Service>
    Ref<Service>
    GetOrMakeService(const Ref<Service>& bound, const std::function<void(BindingScope&)>& bindFirst = {},
                     const std::function<void(BindingScope&, const Ref<Service>&)>& bindBeside = {}) const {
        if (bound)
            return bound;
        BeginRun();
        if (bindFirst)
            bindFirst(_run);
        const Ref<Service> service = _run.InstantiateAndBind<Service>();
        if (bindBeside)
            bindBeside(_run, service);
        LetGoBeforeRestart(service);
        return service;
    }

private:
    /// A run that ended without a restart, as a test's does, leaves its service behind.
    void BeginRun() const;
    void LetGoBeforeRestart(const Ref<Object>& service) const;
    void EndRun() const;

    /// The service and what is bound beside it, while a run has made it.
    mutable BindingScope _run;
    /// What `StayOff` has told this run.
    mutable StayOffLines _stayOff;
    mutable Inject<ILiveOpsService> _liveOps{this, WhileBound};
    mutable Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this, WhileBound};
};

} // namespace Content::LiveOps
