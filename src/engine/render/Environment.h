#pragma once

#include "engine/render/Roster.h"
#include "engine/render/passes/Lighting.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Gives its sky and light to the cameras that see its node's layer.
class Environment : public Component, public Lighting {
public:
    int priority = 0;

    /// A bright day when there is no environment on those layers.
    static const Lighting& GetLighting(LayerMask layers) {
        static const Lighting Daylight;
        const Lighting* found = Roster<Environment>::FindForemost(
            [&](const Environment& each) { return layers.Contains(each.GetNode().layer); });
        return found ? *found : Daylight;
    }

    void OnEnable() override { Roster<Environment>::Add(*this); }
    void OnDisable() override { Roster<Environment>::Remove(*this); }

    DESCRIBE(Environment, (Component, Lighting), priority)
};

} // namespace Engine
