#pragma once

#include "core/Prelude.h"

namespace Engine {
class VirtualCamera;
}

namespace Core {

/// A steady tremble of the camera: a row of data/camera_shakes.json.
struct CameraShakeData : Asset {
    /// About this many degrees.
    float AmplitudeGain = 0;
    /// Real seconds.
    float Duration = 0;

    /// Without a camera, the default one of the `CameraShakeManager`.
    void Shake(const Ref<VirtualCamera>& camera = nullptr) const;

    DESCRIBE(CameraShakeData, (Asset), AmplitudeGain, Duration)
};

} // namespace Core
