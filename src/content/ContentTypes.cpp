/*
 * Tells the type registry which content components exist and which data files the content tables
 * and settings come from, after adding the rules for the content configs. LiveOpsConfig and
 * PostInstallConfigs go through ConfigInstaller instead of straight to the registry; VornContext
 * asks that same installer for its configs when it binds a run.
 */
#include "content/ContentTypes.h"

#include "content/ContentConfigRules.h"
#include "content/addressables/AddressableCatalogFixer.h"
#include "content/addressables/AddressableServiceSettings.h"
#include "content/addressables/DestroyObserver.h"
#include "content/analytics/PostInstallConfigs.h"
#include "content/delivery/BundleData.h"
#include "content/liveops/LiveOpsConfig.h"
#include "content/models/AgentWeaponViewController.h"
#include "content/models/CharacterModelController.h"
#include "content/models/RendererProvider.h"
#include "content/models/SilhouetteModelController.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/configs/ConfigInstaller.h"

namespace Content {

void RegisterContentTypes(TypeRegistry& types) {
    AddContentConfigRules();
    types.AddComponents<AddressableCatalogFixer, CharacterModelController, RendererProvider, DestroyObserver>();
    types.AddComponents<Game::AgentWeaponViewController, Game::SilhouetteModelController>();

    types.AddTable<BundleData>("data/content/bundles.json");
    // AddressableService takes its start-up choices from these settings: selfInitialize,
    // useRemoteCatalog and preloadLabels.
    types.AddSingle<AddressableServiceSettings>("data/content/addressables.json");
    // The features add the kinds of event config that they run.
    types.AddTable<LiveOps::EventConfig>("data/liveops/event_configs.json");
    VornGames::Framework::Configs::ConfigInstaller::Register<LiveOps::LiveOpsConfig>(types);
    VornGames::Framework::Configs::ConfigInstaller::Register<PostInstallConfigs>(types);
}

} // namespace Content
