#pragma once

#include "engine/base/Event.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/render/particles/ParticleSimulation.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Plays a particle effect among the rectangles of a canvas, from its node's pivot, in canvas units and unscaled time.
class UiEffect final : public UiComponent {
public:
    /// Its last particle has gone.
    Event<> OnStop;
    /// Multiplies every particle.
    Color color;
    bool playOnEnable = true;

    /// From the beginning; particles in flight carry on.
    void Play();
    /// Emits no more.
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList2D& list, const Rect& rect) override;

private:
    void DrawEmitter(DrawList2D& list, const ParticleSimulation& emitter) const;

    const ParticleEffect* _effect = nullptr;
    std::vector<ParticleSimulation> _emitters;

    DESCRIBE(UiEffect, (UiComponent), _effect, color, playOnEnable)
};

} // namespace Engine
