#pragma once

#include "app/Prelude.h"
#include "engine/render/cameras/Camera.h"

namespace Utils {

/// Zooms the overlay camera on its node along with the main camera.
class CameraOverlayMatchFOV : public Component {
public:
    void Awake() override {
        _currentCamera = GetNode().GetComponent<Camera>();
        _mainCamera = Camera::GetMain();
        if (!_currentCamera || !_mainCamera)
            SetEnabled(false);
    }

    void Update() override {
        if (_currentCamera && _mainCamera)
            _currentCamera->fieldOfView = _mainCamera->fieldOfView;
    }

private:
    Ref<Camera> _mainCamera;
    Ref<Camera> _currentCamera;

    DESCRIBE(CameraOverlayMatchFOV, (Component))
};

} // namespace Utils
