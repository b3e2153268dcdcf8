/*
 * Tells whether an effect still plays, and passes its start, preloading and return on to the
 * VfxManager.
 */
#include "core/feedback/VfxController.h"

#include "core/feedback/VfxManager.h"

namespace Core {

bool VfxController::IsPlaying() const {
    // Particle systems that no longer exist count as finished, so they cannot keep the effect
    // alive.
    return std::ranges::any_of(_particles, [](const Ref<ParticleSystem>& each) { return each && each->IsPlaying(); });
}

void VfxController::Remove() {
    System<VfxManager>().Remove(this);
}

void VfxController::Awake() {
    if (_particles.empty())
        _particles = GetNode().GetComponentsInChildren<ParticleSystem>();
}

Ref<VfxController> VfxTemplate::Play(Vec3 position) const {
    // A template tests false when its field is empty.
    return *this ? System<VfxManager>().Create(*this, position) : nullptr;
}

void VfxTemplate::Preload(int count) const {
    if (*this)
        System<VfxManager>().Preload(*this, count);
}

} // namespace Core
