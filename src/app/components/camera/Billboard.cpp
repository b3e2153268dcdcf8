/*
 * Turns its node in LateUpdate, after the frame's updates, so that it follows where the camera has
 * moved to.
 */
#include "app/components/camera/Billboard.h"

#include "engine/render/cameras/Camera.h"

namespace App {

void Billboard::Start() {
    if (const Ref<Camera> camera = Camera::GetMain())
        _camera = &camera->GetNode();
}

void Billboard::LateUpdate() {
    if (!_camera)
        return;
    Vec3 forward = alignNotLook ? _camera->GetForward() : _camera->GetPosition() - GetNode().GetPosition();
    // Flattened before the rotation is made: (3, 4, 0) becomes (3, 0, 0).
    if (onlyYAxis)
        forward.y = 0;
    GetNode().SetRotation(Math::LookRotation(forward));
}

} // namespace App
