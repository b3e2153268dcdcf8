/*
 * Counts down while active, then returns the node to the pool, or just switches it off if the pool
 * hasn't lent it.
 */
#include "app/components/effects/AutoTimedDespawnPool.h"

#include "core/toolbox/pools/InstancePool.h"

namespace App {

void AutoTimedDespawnPool::Update() {
    const Ref<Node> node = &GetNode();
    if (_currentLifetime > 0)
        _currentLifetime -= Time::GetDeltaTime();
    else if (SimplePool& pool = System<SimplePool>(); pool.IsOut(node))
        pool.Put(node);
    else
        node->SetActive(false);
}

} // namespace App
