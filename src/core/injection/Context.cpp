/*
 * Guards set-up and tear-down with `_alive`, so that `OnContextDestroy` runs at most once for each
 * `Awake`, whether `DestroyNow` or `OnDestroy` comes first.
 */
#include "core/injection/Context.h"

#include "core/injection/ProjectInitializer.h"
#include "engine/scene/Scenes.h"

namespace Core {

void Context::Awake() {
    _alive = true;
    System<ProjectInitializer>().Initialize();
    OnSetup();
}

void Context::DestroyNow() {
    if (!_alive)
        return;
    if (System<ProjectInitializer>().IsProjectContext(GetNode()))
        GetNode().SetParent(&Scenes::GetActive().GetTop());
    else
        GetNode().Destroy();
    TearDown();
}

void Context::TearDown() {
    if (!std::exchange(_alive, false))
        return;
    // For the global context this clears `_initialized`, so the next context to wake builds a new
    // one.
    System<ProjectInitializer>().NotifyContextDestroyed(GetNode());
    OnContextDestroy();
}

} // namespace Core
