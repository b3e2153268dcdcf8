/*
 * Runs one Bullet world in fixed steps and decides which pairs of bodies may touch. The world asks
 * this class about each pair as their bounds come to overlap, and the answer rests on layers and
 * on the family kept in a body's user index.
 */
#include "engine/physics/bullet/BulletWorld.h"

namespace Engine {
namespace {

constexpr int MostStepsAFrame = 6;
/// Debris need not stack, which is what more would buy.
constexpr int SolverIterations = 6;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

int GetFamily(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
}

} // namespace

BulletWorld::BulletWorld() : _configuration(SmallPools()) {
    _world.getPairCache()->setOverlapFilterCallback(this);
    _world.getSolverInfo().m_numIterations = SolverIterations;
    // Resting and static bodies keep their old bounds, so whoever moves one must refresh them, as
    // `BulletBody::TryPlace` does.
    _world.setForceUpdateAllAabbs(false);
}

void BulletWorld::Advance(float seconds) {
    // Bullet carries a remainder shorter than a step over to the next call. Time beyond six steps,
    // a tenth of a second, is dropped.
    if (seconds > 0)
        _world.stepSimulation(seconds, MostStepsAFrame, Step);
}

bool BulletWorld::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0 && GetFamily(a) != GetFamily(b);
}

} // namespace Engine
