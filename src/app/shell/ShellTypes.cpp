/*
 * Puts the shell's configs, components and loading texts into the type registry it is given. The
 * configs go through `ConfigInstaller`, the components are added by type, and the texts are tied
 * to their data file.
 */
#include "app/shell/ShellTypes.h"

#include "app/configs/OptimizationConfigs.h"
#include "app/shell/boot/BootContext.h"
#include "app/shell/boot/BootController.h"
#include "app/shell/boot/FrameContext.h"
#include "app/shell/loading/LoadingSceneHandler.h"
#include "app/shell/loading/LoadingScreen.h"
#include "app/shell/loading/LoadingTexts.h"
#include "app/shell/loading/ProgressBarShineEffect.h"
#include "app/shell/restart/NetworkService.h"
#include "app/shell/restart/NoInternetScreen.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/configs/ConfigInstaller.h"

namespace App {

void RegisterShellTypes(TypeRegistry& types) {
    using VornGames::Framework::Configs::ConfigInstaller;
    ConfigInstaller::Register<ApplicationConfigs>(types);
    ConfigInstaller::Register<OptimizationConfigs>(types);

    types.AddComponents<BootContext, BootController, FrameContext, LoadingScreen, NetworkService, NoInternetScreen>();
    types.AddComponents<Loading::LoadingSceneHandler, Loading::ProgressBarShineEffect, Loading::ShaderVariantLoader>();
    // The engine has a `ProgressBar` too, so this one goes by another name, which is also its tag.
    types.AddComponent<Loading::ProgressBar>("LoadingBar");
    // `LoadingSceneHandler` asks for these texts by type alone, without a name.
    types.AddSingle<Loading::LoadingTexts>("data/loading_texts.json");
}

} // namespace App
