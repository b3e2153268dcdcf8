#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace Engine {

class ParticleSystem;

/// Steps the particle systems that are switched on, in the order they were switched on. Pooled effects wake and sleep
/// at every hit, and a list of its own spares each of them a subscription to the frame.
class ParticleRunner : public Object {
public:
    void Add(ParticleSystem& system);
    void Remove(const ParticleSystem& system);

protected:
    void OnMade() override;

private:
    void Step();

    /// One that is switched off leaves a gap, so that a pass under way is not disturbed.
    std::vector<Ref<ParticleSystem>> _systems;
};

} // namespace Engine
