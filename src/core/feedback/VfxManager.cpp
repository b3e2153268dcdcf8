/*
 * Starts pooled effects, lists them as active, and looks through that list in each Update for
 * those to give back.
 */
#include "core/feedback/VfxManager.h"

#include "engine/runtime/FrameLoop.h"

namespace Core {

Ref<VfxController> VfxManager::Create(const Prefab<VfxController>& source, Vec3 position) {
    const Ref<VfxController> instance = _pool.Get(source, position);
    for (const Ref<ParticleSystem>& particles : instance->GetParticles()) {
        // Systems that emit already are left to run on.
        if (!particles->IsEmitting())
            particles->Play();
    }
    _activeVfx.push_back(instance);
    return instance;
}

void VfxManager::Remove(const Ref<VfxController>& instance) {
    // Only a listed effect is pooled, so a second Remove does nothing; one that was destroyed just
    // leaves the list.
    if (std::erase(_activeVfx, instance) > 0 && instance)
        _pool.Put(instance);
}

void VfxManager::OnMade() {
    FrameLoop::On(Phase::Update).Subscribe(this, &VfxManager::RemoveFinished);
}

void VfxManager::RemoveFinished() {
    // Goes through a copy, since Remove erases from the list itself.
    for (const Ref<VfxController>& instance : ListPool::Get(_activeVfx)) {
        if (!instance || (!instance->ManualDestroy && !instance->IsPlaying()))
            Remove(instance);
    }
}

} // namespace Core
