#pragma once

#include "app/economy/flow/UIFlowHandler.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "core/injection/InjectContext.h"
#include "core/save/SaveManager.h"

namespace Composition {

/// The global context, assets/GlobalContext.xml: it loads the saves and makes every service that outlives a scene. The
/// first scene's context brings it about, and it lasts until a restart.
class ProjectContext : public InjectContext {
protected:
    void OnInjectStart() override;
    void OnContextDestroy() override;

private:
    void LoadAndBindSaves();
    void MakeServices();
    void BindDataAssets();
    void BindComponents();
    void CountSession();
    void AddDebugPages();

    /// Makes a save and fills it from its file. `onComplete` is told whether there was one.
    template <class T>
    Ref<T> LoadSave(void (*onComplete)(T& save, bool wasRead) = nullptr);
    /// Binds assets that are the only ones of their types.
    template <class... Types>
    void BindAssets();

    Ref<SaveManager> _saveManager;
    Ref<SceneLoader> _sceneLoader;
    Prefab<UIFlowHandler> _uiFlowHandlerTemplate;

    DESCRIBE(ProjectContext, (InjectContext), _saveManager, _sceneLoader, _uiFlowHandlerTemplate)
};

} // namespace Composition
