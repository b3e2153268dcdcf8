#pragma once

#include "app/Prelude.h"
#include "core/currency/CurrencyFlight.h"
#include "engine/ui/effects/UiFlow.h"

namespace App {

/// A pooled burst of icons that fly to a counter.
class UIFlowHandler : public UiFlow {
public:
    /// Each currency's row holds its own.
    using Parameters = CurrencyFlight;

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
