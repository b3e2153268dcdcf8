#pragma once

#include "app/Prelude.h"
#include "engine/render/cameras/Camera.h"

namespace Utils {

/// Looks at the camera that was the main one when it woke.
class AlwaysFaceCamera : public Component {
public:
    void Awake() override { _cam = Camera::GetMain(); }

    void Update() override {
        if (_cam)
            GetNode().LookAt(_cam->GetNode().GetPosition());
    }

private:
    Ref<Camera> _cam;

    DESCRIBE(AlwaysFaceCamera, (Component))
};

} // namespace Utils
