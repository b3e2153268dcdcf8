/*
 * Once a frame, turns waiting bodies into simulated ones, brings the static copies of the
 * colliders up to date, advances Bullet and writes the resulting poses to the nodes. Bodies and
 * scenery live in the Bullet world and take themselves out of it when destroyed, so the world has
 * to outlast them. The list of loose bodies is kept sorted by depth in the node tree, on which
 * both the joints and the writing of poses rely.
 */
#include "engine/physics/bullet/Dynamics.h"

#include "engine/physics/bullet/BulletBody.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/colliders/CollisionWorld.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

/// Stands in for a missing collider, to give the body some inertia.
constexpr float BareBodyRadius = 0.1f;

// Counts the node itself, so a root has depth 1 and its child 2.
int GetDepth(const Ref<RigidBody>& body) {
    int depth = 0;
    for (Ref<Node> node = &body->GetNode(); node; node = node->GetParent())
        ++depth;
    return depth;
}

} // namespace

struct Dynamics::Loose {
    Ref<RigidBody> body;
    std::unique_ptr<BulletBody> simulated;
    /// The node's pose in the shape's space.
    Vec3 nodeOffset;
    Quat nodeTurn;
};

struct Dynamics::Scenery {
    Ref<Collider> collider;
    std::unique_ptr<BulletBody> copy;
    // Cleared and set again by each `CopyScenery`; whatever is still false at its end is dropped.
    bool isCurrent = true;
};

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
    _newcomers.emplace_back(&body);
}

void Dynamics::Remove(RigidBody& body) {
    // Blasts that have not been applied yet must not strike if the body is added again later.
    body._explosions.clear();
    std::erase(_newcomers, &body);
    // Destroying the simulated body also takes the joints of its neighbours out of the world.
    // Those neighbours stay loose, but untied.
    std::erase_if(_loose, [&](const Loose& loose) { return loose.body == &body; });
}

void Dynamics::OnMade() {
    FrameLoop::On(Phase::Animation).Subscribe(this, &Dynamics::Update);
}

void Dynamics::Update() {
    if (_loose.empty() && _newcomers.empty()) {
        // Must come before the world goes, since each copy removes itself from it.
        _scenery.clear();
        _world.reset();
        return;
    }
    if (!_world)
        _world = std::make_unique<BulletWorld>();
    AdmitNewcomers();
    CopyScenery();

    for (const Loose& loose : _loose) {
        // Costs nothing while the mass is unchanged, so a change is picked up here without any
        // notice.
        loose.simulated->SetMass(loose.body->mass);
        for (const RigidBody::Explosion& explosion : loose.body->_explosions)
            loose.simulated->Blast(explosion);
        loose.body->_explosions.clear();
    }
    _world->Advance(Time::GetDeltaTime());

    // Parents come first: placing a parent carries its children along, and each child's own pose
    // then overrides that.
    for (const Loose& loose : _loose) {
        const Shape shown = loose.simulated->GetShownShape();
        loose.body->GetNode().SetPosition(shown.center + shown.rotation * loose.nodeOffset);
        loose.body->GetNode().SetRotation(shown.rotation * loose.nodeTurn);
    }
}

void Dynamics::AdmitNewcomers() {
    if (_newcomers.empty())
        return;
    // A joint looks for its anchor among the bodies already admitted. If a hip at depth 3 and a
    // thigh at depth 4 arrive together, the hip has to go in first.
    std::ranges::stable_sort(_newcomers, {}, GetDepth);
    for (const Ref<RigidBody>& body : _newcomers)
        Admit(*body);
    _newcomers.clear();
    // A newcomer may sit above a body that was admitted earlier, so the order is restored over the
    // whole list.
    std::ranges::stable_sort(_loose, {}, [](const Loose& loose) { return GetDepth(loose.body); });
}

void Dynamics::Admit(RigidBody& body) {
    const Node& node = body.GetNode();
    const Ref<Collider> collider = node.GetComponent<Collider>();
    const Shape shape = collider ? collider->GetShape() : Shape::Sphere(node.GetPosition(), BareBodyRadius);
    const bool isSolid = collider && collider->IsEnabled() && !collider->isTrigger;
    // Points into `_loose`, so it holds only until the `push_back` below, which may move the
    // elements.
    const Loose* anchor = body.joint ? FindLooseAbove(body) : nullptr;

    // A tied body takes its anchor's family, so the limbs of one ragdoll pass through each other.
    // Others get a fresh number from 1 up, which keeps them apart from scenery at 0. An empty mask
    // lets a body without a solid collider fall through everything.
    const BulletBody::Filter filter{node.layer, isSolid ? collider->meets : LayerMask{0},
                                    anchor ? anchor->simulated->GetFamily() : ++_lastFamily};
    auto simulated = std::make_unique<BulletBody>(*_world, shape, filter, &body);
    if (anchor)
        simulated->Tie(*anchor->simulated, node.GetPosition(), *body.joint);

    // Undoes the shape's rotation, so that `Update` can get the node back from the shape alone.
    // With an unrotated shape centred at height 1 and its node at height 0, the offset is (0, -1,
    // 0).
    const Quat unturn = glm::inverse(shape.rotation);
    _loose.push_back(
        {&body, std::move(simulated), unturn * (node.GetPosition() - shape.center), unturn * node.GetRotation()});
}

// Ancestors that are not simulated are skipped, so a limb is tied to the nearest one that is. Null
// leaves the body untied, in a family of its own.
Dynamics::Loose* Dynamics::FindLooseAbove(const RigidBody& body) {
    for (Ref<Node> node = body.GetNode().GetParent(); node; node = node->GetParent()) {
        const auto found = std::ranges::find(_loose, node->GetComponent<RigidBody>(), &Loose::body);
        if (found != _loose.end())
            return &*found;
    }
    return nullptr;
}

void Dynamics::CopyScenery() {
    for (Scenery& scenery : _scenery)
        scenery.isCurrent = false;

    for (const CollisionWorld::Entry& entry : System<CollisionWorld>().GetEntries()) {
        // Characters are left out, or a ragdoll would be thrown clear of its own capsule.
        if (entry.collider->isTrigger || entry.isCharacter || entry.IsLoose())
            continue;
        const Shape shape = entry.collider->GetShape();
        const auto known =
            std::ranges::find_if(_scenery, [&](const Scenery& each) { return each.collider == entry.collider; });
        // When the size has changed, the old copy stays marked as outdated and is erased below,
        // while a new one takes its place.
        if (known != _scenery.end() && known->copy->TryPlace(shape)) {
            known->isCurrent = true;
        } else {
            const BulletBody::Filter filter{entry.collider->GetNode().layer, entry.collider->meets};
            _scenery.push_back({entry.collider, std::make_unique<BulletBody>(*_world, shape, filter, nullptr)});
        }
    }
    std::erase_if(_scenery, [](const Scenery& scenery) { return !scenery.isCurrent; });
}

} // namespace Engine
