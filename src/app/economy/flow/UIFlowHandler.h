#pragma once

#include "app/Prelude.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/effects/UiFlow.h"

namespace App {

/// A pooled burst of icons that fly to a counter.
class UIFlowHandler : public UiFlow {
public:
    struct Parameters {
        const Sprite* particleSprite = nullptr;
        Color trailColor = Color::Clear;
        float size = 84;

        DESCRIBE(Parameters, (), particleSprite, trailColor, size)
    };

    void PlayFlow(const Ref<Node>& flowTarget, int particleAmount, const Parameters& parameters) {
        target = flowTarget;
        count = particleAmount;
        sprite = parameters.particleSprite;
        trailColor = parameters.trailColor;
        particleSize = parameters.size;
        Play();
    }

    /// Forgets whoever has subscribed.
    void Reset() {
        for (Event<>* event : {&OnStart, &OnFirstParticleFinish, &OnParticleFinish, &OnLastParticleFinish, &OnStop})
            event->Clear();
    }

    DESCRIBE(UIFlowHandler, (UiFlow))
};

} // namespace App
