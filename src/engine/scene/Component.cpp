/*
 * Brings a component in line with its node and its enabled flag. Refresh compares the state that
 * should hold with the one its flags record and runs the hooks for the difference. Stop marks the
 * component as ending and lets Refresh disable it, and Retire adds the final OnDestroy.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/templates/MadeComponents.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Remove() {
    Scenes::Detail::DestroyLater(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isBeingDestroyed || !_node->IsActiveInHierarchy()) {
        Log::Warning("A routine was not started, because '{}' is inactive", _node->GetPath());
        return {};
    }
    std::erase_if(_routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    // Listed before it runs, so that its very first stretch can stop it.
    _routines.push_back(routine.GetHandle());
    return std::move(routine).Start();
}

void Component::StopAllRoutines() {
    // The list is emptied first, so that a change to _routines while these stop does not disturb
    // the loop.
    for (const RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::Refresh() {
    // Every hook can switch the node again, so each step looks afresh.
    const auto isLive = [this] { return !_isBeingDestroyed && _node->IsActiveInHierarchy(); };
    if (isLive() && !_isAwake && _madeBatch)
        Detail::MadeBatch::HandOver(*this);
    // The flag is set before Awake runs, so a Refresh from inside that hook cannot call it a
    // second time.
    if (isLive() && !std::exchange(_isAwake, true)) {
        RunGuarded([this] { Awake(); });
        if (_madeBatch)
            Detail::MadeBatch::Settle(*this);
    }
    if (!isLive())
        StopAllRoutines();

    const bool shouldRun = isLive() && _enabled;
    if (std::exchange(_isRunning, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        // Joining the runner comes before OnEnable, so that if the hook disables the component,
        // the nested Remove finds the slots that Add filled in.
        System<Detail::ComponentRunner>().Add(*this);
        RunGuarded([this] { OnEnable(); });
    } else {
        System<Detail::ComponentRunner>().Remove(*this);
        RunGuarded([this] { OnDisable(); });
    }
}

void Component::Stop() {
    _isBeingDestroyed = true;
    Refresh();
}

void Component::Retire() {
    Stop();
    if (!std::exchange(_isRetired, true) && _isAwake)
        RunGuarded([this] { OnDestroy(); });
}

} // namespace Engine
