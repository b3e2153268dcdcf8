/*
 * Fills one registry with what the app can load: configs, data files, components, and then the
 * groups that other registrars add. The config rules go in ahead of the config classes. The
 * registry is passed by reference through each step, so the calls at the end add to the same one.
 */
#include "app/AppTypes.h"

#include "app/AppScreenTypes.h"
#include "app/components/ComponentTypes.h"
#include "app/configs/AppConfigRules.h"
#include "app/configs/ChallengesConfigs.h"
#include "app/configs/ChestQueueConfigs.h"
#include "app/configs/CustomAdsConfigs.h"
#include "app/configs/GameConfigs.h"
#include "app/configs/ShopConfigs.h"
#include "app/configs/TourConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/events/EventBusClient.h"
#include "app/features/FeatureData.h"
#include "app/shell/ShellTypes.h"
#include "app/shell/sequencing/BlockerController.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "app/ui_framework/screens/UISettingsData.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/configs/ConfigInstaller.h"

namespace App {

void RegisterAppTypes(TypeRegistry& types) {
    AddAppConfigRules();
    using VornGames::Framework::Configs::ConfigInstaller;
    // Config classes go through ConfigInstaller rather than straight into the registry, so a new
    // one belongs in this run of calls.
    ConfigInstaller::Register<GameConfigs>(types);
    ConfigInstaller::Register<TourConfigs>(types);
    ConfigInstaller::Register<ShopConfigs>(types);
    ConfigInstaller::Register<ChallengesConfigs>(types);
    ConfigInstaller::Register<ChestQueueConfigs>(types);
    ConfigInstaller::Register<CustomAdsConfigs>(types);

    types.AddSingle<CurrencyDatabase>("data/currency_database.json");
    // Features use two files: a table of FeatureData entries, and a single FeatureDatabase object.
    types.AddTable<FeatureData>("data/progress/features.json");
    types.AddSingle<FeatureDatabase>("data/progress/feature_database.json");
    // This path names a folder, not a file, hence the closing slash.
    types.AddFolder<UISettingsData>("data/screens/");
    types.AddComponents<BlockerController, EventBusClient, SceneLoader>();
    RegisterAppScreenTypes(types);
    RegisterShellTypes(types);
    RegisterSceneComponents(types);
}

} // namespace App
