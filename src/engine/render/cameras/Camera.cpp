/*
 * Keeps enabled cameras in a roster, picks the main one from it, and builds views from a camera's
 * node and lens.
 */
#include "engine/render/cameras/Camera.h"

#include "engine/platform/window/Display.h"
#include "engine/render/Roster.h"

namespace Engine {

Ref<Camera> Camera::GetMain() {
    // A main camera with a texture is passed over, since it does not fill the screen.
    return Roster<Camera>::FindForemost(
        [](const Camera& camera) { return camera.role == CameraRole::Main && !camera.targetTexture; });
}

View Camera::GetView(Vec2i pixels) const {
    return {GetNode().GetPosition(), GetNode().GetRotation(), *this, pixels};
}

Vec2i Camera::GetPixelSize() const {
    return targetTexture ? targetTexture->size : System<Display>().GetSize();
}

void Camera::OnEnable() {
    Roster<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Remove(*this);
}

} // namespace Engine
