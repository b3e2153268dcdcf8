#pragma once

#include "content/liveops/EventConfig.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Challenges {

/// The service that a challenge event config hands its events to: made with the first event of a run and bound in the
/// global injector beside the config's settings and the config itself, so that the hub finds all three. Before the
/// framework restarts all three are let go, so that the next run's context makes its own.
template <typename Service, typename Settings>
Ref<Service> GetOrCreateEventService(Owned<Service>& owned, const Settings* settings,
                                     const Content::LiveOps::EventConfig* config) {
    Injector& injector = InjectionContainer::GetInjector();
    if (const Ref<Service> service = injector.Get<Service>())
        return service;
    injector.Bind(Ref{settings});
    owned = injector.InstantiateAndBind<Service>();
    injector.Bind(Ref{config});
    const Ref<Service> service = owned.GetRef();
    if (const auto gateway = injector.Get<VornGames::Framework::IVornFrameworkGateway>()) {
        gateway->OnBeforeRestart.Subscribe(service, [&owned, settings, config, gateway] {
            Injector& global = InjectionContainer::GetInjector();
            global.Unbind(Ref{settings});
            global.Unbind(Ref{config});
            global.Unbind(owned.GetRef());
            gateway->OnBeforeRestart.Unsubscribe(owned.GetRef());
            owned = {};
        });
    }
    return service;
}

} // namespace Challenges
