#pragma once

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadMode {
    /// Replaces every loaded scene, and puts the time scale and the fixed step back to normal.
    Single,
    Additive,
};

/// A load or unload that has been asked for.
struct SceneChange {
    /// Ends once the change has taken effect.
    Task<> done;

    bool IsDone() const { return done.IsDone(); }
    /// A scene is built within one frame, so this goes straight from 0 to 1.
    float GetProgress() const { return IsDone() ? 1.0f : 0.0f; }
};

/// The loaded scenes. The scene "Name" is the template scenes/Name.xml. Changes take effect at the end of the frame, in
/// the order they were asked for; one that fails is logged and leaves the loaded scenes as they were.
namespace Scenes {

/// Raised after the new scene's `Awake` and `OnEnable` hooks.
Event<Scene&, LoadMode>& OnLoaded();

bool Exists(std::string_view name);
/// The new scene becomes the active one.
SceneChange Load(std::string name, LoadMode mode = LoadMode::Single);
SceneChange Unload(Ref<Scene> scene);
/// Ends every loaded scene at once, rather than at the end of the frame, so that nothing in them runs again; the
/// persistent one stays. Until the next load, new nodes go to an empty scene.
void UnloadAllNow();

/// The scene that new nodes without a parent go to: the latest loaded, or an empty one if there is none.
Scene& GetActive();
/// The scene of the nodes that survive loads.
Scene& GetPersistent();
/// Moves a node to the top of the persistent scene.
void KeepAcrossLoads(Node& node);
/// In the order they were loaded, without the persistent one.
std::vector<Ref<Scene>> GetLoaded();

/// In all scenes, the persistent one last.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<Scene>> scenes = GetLoaded();
    scenes.emplace_back(&GetPersistent());
    std::vector<Ref<T>> matches;
    for (const Ref<Scene>& scene : scenes)
        std::ranges::move(scene->GetTop().GetComponentsInChildren<T>(inactive), std::back_inserter(matches));
    return matches;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> matches = FindAll<T>(inactive);
    return matches.empty() ? nullptr : matches.front();
}

namespace Detail {
void DestroyLater(Node* node);
void DestroyLater(Component* component);
} // namespace Detail

} // namespace Scenes
} // namespace Engine
