#pragma once

#include "core/Prelude.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Core {

/// The root of an effect that plays once and then goes back to its pool:
///
///     <Effect effect="hit"><VfxController/></Effect>
class VfxController : public Component {
public:
    /// It stays, however long its particles have been dead, until `Remove`.
    bool ManualDestroy = false;

    /// All on its node and below, unless the template lists them.
    std::span<const Ref<ParticleSystem>> GetParticles() const { return _particles; }
    bool IsPlaying() const;
    /// Gives the whole effect back to its pool.
    void Remove();

    void Awake() override;

private:
    std::vector<Ref<ParticleSystem>> _particles;

    DESCRIBE(VfxController, (Component), ManualDestroy, _particles)
};

/// The field for such an effect: `VfxTemplate _hitVfx;` and then `_hitVfx.Play(position)`.
class VfxTemplate : public Prefab<VfxController> {
public:
    using Prefab::Prefab;

    /// Nothing happens, and the result is absent, if the field was left empty.
    Ref<VfxController> Play(Vec3 position) const;
    /// Builds that many in advance, so that the first plays in a match neither load nor build anything.
    void Preload(int count) const;
};

} // namespace Core
