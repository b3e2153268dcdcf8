#pragma once

#include "core/feedback/VfxController.h"
#include "core/toolbox/pools/InstancePool.h"

namespace Core {

/// Plays effects from a pool, and takes them back once their particles have died; `System<VfxManager>()`. An effect
/// ends with the scene in which it was made.
class VfxManager : public Object {
public:
    Ref<VfxController> Create(const Prefab<VfxController>& source, Vec3 position);
    /// Does nothing to one that is not playing.
    void Remove(const Ref<VfxController>& instance);
    /// Until that many wait idle.
    void Preload(const Prefab<VfxController>& source, int count) { _pool.Preload(source.GetTemplate(), count); }

protected:
    void OnMade() override;

private:
    void RemoveFinished();

    InstancePool _pool;
    std::vector<Ref<VfxController>> _activeVfx;
};

} // namespace Core
