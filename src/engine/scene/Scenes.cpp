/*
 * Queues scene loads and unloads and applies them in the `SceneChanges` phase, followed by the
 * destruction of nodes and components doomed meanwhile. The state lives in one `Stage`, reached
 * through `System<Stage>()`, and the free functions at the end are its interface. Loading and
 * unloading both pass through `Stage::Unload` or `DestroyDoomed`, which hand the doomed objects to
 * `Teardown`.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Assets.h"
#include "engine/async/TaskSource.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Teardown.h"
#include "engine/scene/templates/Template.h"

namespace Engine::Scenes {
namespace {

/// Owns the scenes, and carries out at the end of the frame what was asked for during it.
class Stage : public Object {
public:
    Event<Scene&, LoadMode> onLoaded;
    std::vector<Owned<Scene>> scenes;
    Owned<Scene> persistent;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;

    // The task belongs to the queued entry, and `ApplyChanges` completes or fails it.
    SceneChange Request(std::function<void()> change) {
        _changes.push_back({std::move(change), {}});
        return {_changes.back().done.GetTask()};
    }

    Scene& Add(std::string name, Owned<Node> top) {
        Scene& scene = *scenes.emplace_back(Make<Scene>(std::move(name), std::move(top)));
        scene.Wake();
        return scene;
    }

    void Load(const std::string& name, LoadMode mode) {
        // Built before anything is unloaded, so that a template which throws here leaves the
        // loaded scenes and the time settings untouched.
        Owned<Node> top = Assets::Get<Template>("scenes/" + name).Build();
        if (mode == LoadMode::Single) {
            Unload(GetLoaded());
            Time::SetTimeScale(1);
            Time::SetFixedDeltaTime(Time::DefaultFixedDeltaTime);
        }
        onLoaded.Raise(Add(name, std::move(top)), mode);
    }

    void Unload(const std::vector<Ref<Scene>>& leaving) {
        for (const Ref<Scene>& scene : leaving) {
            if (scene)
                doomedNodes.emplace_back(&scene->GetTop());
        }
        // The leaving scenes are still listed while their hooks run, so `GetActive` finds them
        // rather than opening a new one.
        DestroyDoomed();
        std::vector<Owned<Scene>> left;
        for (Owned<Scene>& scene : scenes) {
            // A scene that a hook opened during the teardown is not in `leaving` and stays. The
            // others wait in `left` until `scenes` has no empty entries, and expire on return.
            if (std::ranges::find(leaving, scene.GetRef()) != leaving.end())
                left.push_back(std::move(scene));
        }
        std::erase_if(scenes, [](const Owned<Scene>& scene) { return !scene; });
    }

protected:
    void OnMade() override {
        // Kept apart from `scenes`, so `GetLoaded` omits it and a `Single` load leaves it alone.
        persistent = Make<Scene>("Persistent", Make<Node>());
        persistent->Wake();
        FrameLoop::On(Phase::SceneChanges).Subscribe(this, &Stage::ApplyChanges);
        Runtime::Get().OnShutdown.Subscribe(this, &Stage::Clear);
    }

    void OnExpire() override { Clear(); }

private:
    struct Change {
        std::function<void()> apply;
        TaskSource<> done;
    };

    // The queue is swapped out first, so a change requested while these run waits for the next
    // `SceneChanges` phase. A change that throws fails its own task, and the rest still run.
    void ApplyChanges() {
        // What is doomed goes in one batch with the scenes that leave, if any do.
        for (const Change& change : std::exchange(_changes, {})) {
            try {
                change.apply();
                change.done.Complete();
            } catch (...) {
                change.done.Fail(std::current_exception());
            }
        }
        DestroyDoomed();
    }

    void DestroyDoomed() {
        // Hooks can doom more objects while a batch is torn down; those form the next batch.
        while (!doomedNodes.empty() || !doomedComponents.empty())
            Engine::Detail::Teardown::Run(std::exchange(doomedNodes, {}), std::exchange(doomedComponents, {}));
    }

    /// The persistent nodes go last, as the scenes depend on them.
    void Clear() {
        Unload(GetLoaded());
        // Hooks may add persistent nodes or open a scene, hence the repetition until both are
        // gone. `Unload` destroys what is in `doomedNodes` even when no scene is loaded.
        while (persistent->GetTop().GetChildCount() > 0 || !scenes.empty()) {
            doomedNodes = persistent->GetTop().ListChildren();
            Unload(GetLoaded());
        }
    }

    std::vector<Change> _changes;
};

} // namespace

Event<Scene&, LoadMode>& OnLoaded() {
    return System<Stage>().onLoaded;
}

bool Exists(std::string_view name) {
    return AssetFiles::Exists(fmt::format("scenes/{}.xml", name));
}

SceneChange Load(std::string name, LoadMode mode) {
    return System<Stage>().Request([name = std::move(name), mode] { System<Stage>().Load(name, mode); });
}

SceneChange Unload(Ref<Scene> scene) {
    // Asking twice for the same scene does no harm: by the second change the `Ref` is null,
    // `Unload` skips it and the task completes.
    return System<Stage>().Request([scene = std::move(scene)] { System<Stage>().Unload({scene}); });
}

void UnloadAllNow() {
    System<Stage>().Unload(GetLoaded());
}

Scene& GetActive() {
    Stage& stage = System<Stage>();
    // The empty scene is woken and listed like a loaded one, but `onLoaded` is not raised for it.
    return stage.scenes.empty() ? stage.Add("Untitled", Make<Node>()) : *stage.scenes.back();
}

Scene& GetPersistent() {
    return *System<Stage>().persistent;
}

void KeepAcrossLoads(Node& node) {
    node.SetParent(&GetPersistent().GetTop(), Keep::WorldPose);
}

std::vector<Ref<Scene>> GetLoaded() {
    const auto& scenes = System<Stage>().scenes;
    return {scenes.begin(), scenes.end()};
}

void Detail::DestroyLater(Node* node) {
    System<Stage>().doomedNodes.emplace_back(node);
}

void Detail::DestroyLater(Component* component) {
    System<Stage>().doomedComponents.emplace_back(component);
}

} // namespace Engine::Scenes
