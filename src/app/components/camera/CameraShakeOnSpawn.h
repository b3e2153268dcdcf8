#pragma once

#include "app/Prelude.h"
#include "engine/render/cameras/ImpulseSource.h"

namespace App {

/// Jolts the camera whenever it is switched on.
class CameraShakeOnSpawn : public Component {
public:
    Ref<ImpulseSource> source;
    float force = 1;

    void OnEnable() override { source->GenerateImpulse(force); }

    DESCRIBE(CameraShakeOnSpawn, (Component), source, force)
};

} // namespace App
