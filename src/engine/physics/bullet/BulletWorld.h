#pragma once

#include <btBulletDynamicsCommon.h>

namespace Engine {

/// A Bullet world and the parts that it is put together from. Bodies that have the same user index never collide.
class BulletWorld : private btOverlapFilterCallback {
public:
    static constexpr float Step = 1.0f / 60;

    BulletWorld();

    btDynamicsWorld& Get() { return _world; }
    void Advance(float seconds);

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

} // namespace Engine
