#pragma once

#include "app/shell/loading/ProgressBar.h"
#include "app/shell/loading/ShaderVariantLoader.h"
#include "app/shell/saves/PlayerSave.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "framework/gateway/IVornFrameworkInitializer.h"

namespace Loading {

/// The loading screen. It follows the framework's start-up, loads the first scene beneath itself, fades away and
/// unloads its own scene.
class LoadingSceneHandler : public Component, public IInjectionReady {
public:
    void OnReady() override;
    void Start() override { Run().Forget(); }

private:
    Task<> Run();
    void OnProgressChanged(float progress);
    Task<> LoadScene();
    Task<> ShowColdStartAd();
    Task<> Hide();

    Inject<VornGames::Framework::IVornFrameworkInitializer> _initializer{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<PlayerSave> _playerSave{this};

    /// A new player gets the tutorial instead.
    std::string _sceneToLoad;
    Ref<Label> _loadingText;
    Ref<CanvasGroup> _canvasGroup;
    Ref<ProgressBar> _progressBar;
    Ref<ShaderVariantLoader> _shaderVariantLoader;

    DESCRIBE(LoadingSceneHandler, (Component), _sceneToLoad, _loadingText, _canvasGroup, _progressBar,
             _shaderVariantLoader)
};

} // namespace Loading
