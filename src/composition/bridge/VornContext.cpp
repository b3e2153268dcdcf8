/*
 * Empties the game's RunScope and fills it again for each run, taking lasting services from the
 * framework's container and having the scope make the run's own objects. Install clears before it
 * binds, and injects the event configs last, because they look up what has just been bound. The
 * gateway's restart signal empties the bindings earlier still, through the handler that OnMade
 * subscribes.
 */
#include "composition/bridge/VornContext.h"

#include "app/events/EventBus.h"
#include "app/prefs/IUserPrefs.h"
#include "app/shell/state/RunScope.h"
#include "content/addressables/IAddressableService.h"
#include "content/liveops/ILiveOpsService.h"
#include "content/liveops/LiveOpsConfig.h"
#include "content/providers/AddressableCharacterModelControllerProvider.h"
#include "content/providers/AddressableShopUIElementProvider.h"
#include "framework/configs/ConfigInstaller.h"
#include "framework/gateway/IVornFrameworkInitializer.h"

namespace Composition {

using namespace VornGames::Framework;

template <class T>
void VornContext::Forward() {
    System<RunScope>().Bind(_container->Resolve<T>());
}

void VornContext::OnMade() {
    // The handler drops the bindings alone; ReleaseAll waits for the next Install.
    _container->Resolve<IVornFrameworkGateway>()->OnBeforeRestart.Subscribe(this,
                                                                            [] { System<RunScope>().UnbindAll(); });
}

void VornContext::Install() {
    RunScope& run = System<RunScope>();
    // Both calls come before the first bind, so that nothing bound for an earlier run is left
    // among the new bindings.
    run.UnbindAll();
    run.ReleaseAll();

    Forward<IUserPrefs>();
    for (const Configs::ConfigInstaller::Model& model : Configs::ConfigInstaller::GetConfigs())
        run.Bind(Binding::OfOwnClass(model.resolve(*_container)));
    run.InstantiateAndBind<EventBus, IEventBus>();
    Forward<IVornFrameworkGateway>();
    Forward<IVornFrameworkInitializer>();
    Forward<Content::LiveOps::ILiveOpsService>();
    Forward<Content::IAddressableService>();
    run.InstantiateAndBind<Content::AddressableProviderBase>();
    run.InstantiateAndBind<Content::AddressableCharacterModelControllerProvider>();
    run.InstantiateAndBind<Content::AddressableShopUIElementProvider>();
    // The features' event configs find the services that their events go to as these are bound.
    for (const Content::LiveOps::EventConfig* config :
         Configs::ConfigInstaller::GetDefaults<Content::LiveOps::LiveOpsConfig>().eventConfigs)
        InjectionContainer::GetInjector().Inject(config);
}

} // namespace Composition
