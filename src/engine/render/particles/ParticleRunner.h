#pragma once

#include "engine/runtime/StepList.h"

namespace Engine {

class ParticleSystem;

/// Steps the particle systems that are switched on, in the order they were switched on. Pooled effects wake and sleep
/// at every hit, and a list of its own spares each of them a subscription to the frame.
class ParticleRunner : public Object {
public:
    void Add(ParticleSystem& system) { _systems.Add(system); }
    void Remove(const ParticleSystem& system) { _systems.Remove(system); }

protected:
    void OnMade() override;

private:
    void Step();

    StepList<ParticleSystem> _systems;
};

} // namespace Engine
