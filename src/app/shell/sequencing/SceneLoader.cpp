#include "app/shell/sequencing/SceneLoader.h"

#include "engine/scene/Scenes.h"

namespace App {
namespace {

/// Time for the new scene to set itself up unseen.
constexpr int FramesToSettle = 10;

} // namespace

void SceneLoader::ChangeScene(std::string sceneToLoad) {
    StartRoutine(Change(std::move(sceneToLoad)));
}

Routine SceneLoader::Change(std::string sceneToLoad) {
    _group->SetActive(true);
    co_await Wait::Seconds(_minimumTime);
    co_await Scenes::Load(std::move(sceneToLoad)).done;
    for (int frame = 0; frame < FramesToSettle; ++frame)
        co_await Wait::EndOfFrame();
    _group->SetActive(false);
}

} // namespace App
