/*
 * Fills the container with the bindings for the whole run, then starts and stops the framework
 * through its gateway. InstallServices has to come first, because the other two resolve what it
 * binds.
 */
#include "composition/Services.h"

#include "ads_privacy/ads/DebugAdOptions.h"
#include "ads_privacy/privacy/DebugPrivacyOptions.h"
#include "composition/bridge/VornContextSceneInstaller.h"
#include "engine/scene/Scenes.h"
#include "framework/DebugFrameworkOptions.h"
#include "framework/VornFrameworkInstaller.h"
#include "framework/configs/ConfigInstaller.h"
#include "framework/gateway/VornFrameworkGateway.h"
#include "framework/settings/VornFrameworkSettings.h"
#include "standins/Standins.h"

namespace Composition {

using namespace VornGames::Framework;

void InstallServices(const ServerAccess& server) {
    // The server's address and secret go into a copy of the settings, and before the bind, which
    // moves the pointer away.
    Owned<VornFrameworkSettings> settings = VornFrameworkSettings::LoadCopy();
    settings->ServerUrl = server.url;
    settings->environmentInfo.ClientSecret = server.clientSecret;

    DiContainer& container = System<DiContainer>();
    container.BindInstance(std::move(settings));
    Standins::Install(container);
    VornFrameworkInstaller::Install(container);
    Configs::ConfigInstaller::Install(container);
    VornContextSceneInstaller::InstallBindings(container);
}

void StartServices() {
    DiContainer& container = System<DiContainer>();
    // The results are dropped on purpose: binding makes nothing, so resolving the debug pages is
    // what brings them into being.
    container.Resolve<DebugFrameworkOptions>();
    container.Resolve<Ads::DebugAdOptions>();
    container.Resolve<VornHalyx::Privacy::DebugPrivacyOptions>();
    // The entry scene is requested before the gateway begins its start-up.
    Scenes::Load(EntrySceneName);
    container.Resolve<VornFrameworkGateway>()->Initialize();
}

void StopServices() {
    System<DiContainer>().Resolve<VornFrameworkGateway>()->Dispose();
}

} // namespace Composition
