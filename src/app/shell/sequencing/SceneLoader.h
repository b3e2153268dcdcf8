#pragma once

#include "app/Prelude.h"

namespace App {

/// Changes scenes behind an overlay. It belongs to the global context, and so is still there to lift the overlay.
class SceneLoader : public Component {
public:
    void ChangeScene(std::string sceneToLoad);

    void Awake() override { _group->SetActive(false); }

private:
    Routine Change(std::string sceneToLoad);

    Ref<Node> _group;
    /// Scaled seconds for which the overlay is up before the load begins.
    float _minimumTime = 0;

    DESCRIBE(SceneLoader, (Component), _group, _minimumTime)
};

} // namespace App
