#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// A jolt that swings the camera to and fro and dies away, in real time.
struct Impulse {
    /// The first swing, in units along the camera's own axes.
    Vec3 velocity{0.08f, -0.25f, 0};
    float duration = 0.28f;
    /// Swings a second.
    float frequency = 11;

    Vec3 GetOffset(float age) const;

    DESCRIBE(Impulse, (), velocity, duration, frequency)
};

/// Jolts every `CameraRig` that sees its layer. A jolt outlasts its source.
class ImpulseSource : public Component, public Impulse {
public:
    void GenerateImpulse(float force = 1) const;

    DESCRIBE(ImpulseSource, (Component, Impulse))
};

} // namespace Engine
