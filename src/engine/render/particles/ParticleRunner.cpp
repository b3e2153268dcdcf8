/*
 * Subscribes once, when it is made, to the effects phase of the frame, and steps the listed
 * systems from there.
 */
#include "engine/render/particles/ParticleRunner.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/runtime/FrameLoop.h"

namespace Engine {

void ParticleRunner::OnMade() {
    FrameLoop::On(Phase::Effects).Subscribe(this, &ParticleRunner::Step);
}

void ParticleRunner::Step() {
    _systems.StepAll([](ParticleSystem& system) { system.Step(); });
}

} // namespace Engine
