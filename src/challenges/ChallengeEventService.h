#pragma once

#include "content/liveops/EventConfig.h"
#include "core/injection/BindingScope.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Challenges {

/// The service that a challenge event config hands its events to: made with the first event of a run in the config's
/// `run`, and bound there beside the config's settings and the config itself, so that the hub finds all three. Before
/// the framework restarts all three are let go, so that the next run's context makes its own. `bound` is the one that
/// is bound already, if any.
template <typename Service, typename Settings>
Ref<Service> GetOrCreateEventService(BindingScope& run, const Ref<Service>& bound, const Settings* settings,
                                     const Content::LiveOps::EventConfig* config,
                                     const Ref<VornGames::Framework::IVornFrameworkGateway>& gateway) {
    if (bound)
        return bound;
    // A run that ended without a restart, as a test's does, leaves its service behind.
    run.UnbindAll();
    run.ReleaseAll();
    run.Bind(settings);
    const Ref<Service> service = run.InstantiateAndBind<Service>();
    run.Bind(config);
    if (gateway) {
        gateway->OnBeforeRestart.Subscribe(service, [&run, gateway, service] {
            run.UnbindAll();
            gateway->OnBeforeRestart.Unsubscribe(service);
            run.ReleaseAll();
        });
    }
    return service;
}

} // namespace Challenges
