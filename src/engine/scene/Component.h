#pragma once

#include "engine/async/Routine.h"
#include "engine/data/Describe.h"

#include <array>

namespace Engine {

class Node;

namespace Detail {
class ComponentRunner;
class MadeBatch;
class Teardown;

/// The hooks that run every frame or step.
enum UpdateKind : std::uint8_t { EachFixedStep, EachFrame, LateEachFrame, UpdateKindCount };
} // namespace Detail

/// A piece of behaviour or appearance, owned by a node. Its hooks run in the order they are declared below; an
/// exception ends only the hook that threw it.
class Component : public Object {
public:
    /// Once, when its node is first active in the hierarchy, whether or not the component is enabled. All the fields
    /// of the template it came from are set by then.
    virtual void Awake() {}
    /// Whenever it comes to be both enabled and on an active node.
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void Start() {}
    // A component that overrides none of these three costs nothing per frame.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Once, if it has had its `Awake`.
    virtual void OnDestroy() {}

    /// Its node, or an ancestor, has a new parent.
    virtual void OnParentChanged() {}
    /// A child of its node has come, gone, changed places or been switched on or off.
    virtual void OnChildrenChanged() {}

    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Destroys this component alone, at the end of the frame.
    void Remove();

    /// Runs the routine's first stretch now. It stops when this component's node is deactivated or destroyed, though
    /// not when the component is disabled. On an inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend Node;
    friend Detail::ComponentRunner;
    friend Detail::MadeBatch;
    friend Detail::Teardown;

    /// Runs whichever hooks bring it in line with its node and its enabled flag.
    void Refresh();
    void Stop();
    void Retire();

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    /// Until a template's component has settled: see `MadeComponents`.
    std::shared_ptr<Detail::MadeBatch> _madeBatch;
    std::array<bool, Detail::UpdateKindCount> _overrides{};
    std::array<std::size_t, Detail::UpdateKindCount> _updateSlots{};
    bool _enabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isBeingDestroyed = false;
    bool _isRetired = false;

    DESCRIBE(Component, (), _enabled)
};

} // namespace Engine
