#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <vector>

namespace Engine {

class BulletBody;
class BulletWorld;
class Collider;
class RigidBody;

/// Simulates the loose bodies. Bullet's world, with its copy of the scenery, exists only while there are any. It keeps
/// a steady step of its own on scaled time, so slow motion neither jerks nor strains the joints.
class Dynamics : public Object {
public:
    Dynamics();
    ~Dynamics() override;

    /// The body joins at the next update, in the shape and pose that it has by then.
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

protected:
    void OnMade() override;

private:
    struct Loose;
    struct Scenery;

    void Update();
    void AdmitNewcomers();
    void Admit(RigidBody& body);
    Loose* FindLooseAbove(const RigidBody& body);
    void CopyScenery();

    std::unique_ptr<BulletWorld> _world;
    std::vector<Scenery> _scenery;
    /// A node comes before those below it.
    std::vector<Loose> _loose;
    std::vector<Ref<RigidBody>> _newcomers;
    int _lastFamily = 0;
};

} // namespace Engine
