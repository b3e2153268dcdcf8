/*
 * Adds the save, bridge, live events and addressable services to the framework's container, and
 * runs the bridge's Install on each Awake. InstallBindings has to come before the first Awake,
 * which resolves the VornContext bound there.
 */
#include "composition/bridge/VornContextSceneInstaller.h"

#include "app/prefs/SaveService.h"
#include "composition/bridge/VornContext.h"
#include "content/addressables/AddressableServiceInstaller.h"
#include "content/liveops/LiveOpsService.h"

namespace Composition {

using VornGames::Framework::DiContainer;

void VornContextSceneInstaller::InstallBindings(DiContainer& container) {
    container.BindSingle<SaveService, IUserPrefs>();
    container.BindSingle<VornContext>();
    container.BindSingle<Content::LiveOps::LiveOpsService, Content::LiveOps::ILiveOpsService>();
    Content::AddressableServiceInstaller::Install(container);
}

void VornContextSceneInstaller::Awake() {
    System<DiContainer>().Resolve<VornContext>()->Install();
}

} // namespace Composition
