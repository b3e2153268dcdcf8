#include "engine/render/particles/ParticleRunner.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/runtime/FrameLoop.h"

namespace Engine {

void ParticleRunner::Add(ParticleSystem& system) {
    _systems.emplace_back(&system);
}

void ParticleRunner::Remove(const ParticleSystem& system) {
    std::ranges::replace_if(_systems, [&](const auto& each) { return each.Get() == &system; }, Ref<ParticleSystem>{});
}

void ParticleRunner::OnMade() {
    FrameLoop::On(Phase::Effects).Subscribe(this, &ParticleRunner::Step);
}

void ParticleRunner::Step() {
    std::erase(_systems, nullptr);
    for (std::size_t i = 0, count = _systems.size(); i < count; ++i) {
        if (ParticleSystem* system = _systems[i].Get())
            RunGuarded([system] { system->Step(); });
    }
}

} // namespace Engine
