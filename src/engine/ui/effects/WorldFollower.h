#pragma once

#include "engine/render/cameras/Camera.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Keeps its rectangle over a node of the 3D world, once the cameras have moved. It is out of sight while that node is
/// absent or behind the camera.
class WorldFollower : public UiComponent {
public:
    OptionalRef<Node> target;
    /// In the world.
    Vec3 offset;
    /// The main camera when absent.
    OptionalRef<Camera> camera;

    void OnEnable() override;
    void OnDisable() override;
    void Affect(PaintState& state, const Rect& rect) const override;
    TouchResponse RespondToTouch(Vec2 point, const Rect& rect) const override;

protected:
    virtual void MoveTo(Vec2 pixel);

private:
    void Follow();

    bool _isInSight = false;

    DESCRIBE(WorldFollower, (UiComponent), target, offset, camera)
};

} // namespace Engine
