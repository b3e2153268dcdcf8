#pragma once

#include "engine/render/cameras/Camera.h"
#include "engine/render/cameras/ImpulseSource.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace Engine {

/// Puts the camera of its node where the live `VirtualCamera` is, blending when that changes, and adds the jolts. It
/// runs after all late updates. Only virtual cameras on layers that the camera sees take part.
class CameraRig : public Component {
public:
    bool IsBlending() const { return _blendElapsed < _blendTime; }
    bool Sees(const Node& node) const { return _camera && _camera->layers.Contains(node.layer); }
    void AddImpulse(const Impulse& impulse) { _jolts.push_back({impulse}); }

    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(CameraRig, (Component))

private:
    struct Jolt {
        Impulse impulse;
        float age = 0;
    };

    void Film();
    void SwitchTo(VirtualCamera& camera);
    Shot GetBlendedShot();
    Vec3 AdvanceJolts();

    Ref<Camera> _camera;
    Ref<VirtualCamera> _live;
    /// The latest, without jolts. Empty until there has been a virtual camera.
    std::optional<Shot> _shot;
    Shot _blendStart;
    float _blendElapsed = 0;
    float _blendTime = 0;
    std::vector<Jolt> _jolts;
};

} // namespace Engine
