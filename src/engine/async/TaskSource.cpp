/*
 * Passes a completion to the scheduler to be cancelled, or drops it when no runtime exists.
 */
#include "engine/async/TaskSource.h"

#include "engine/async/Scheduler.h"
#include "engine/runtime/Runtime.h"

namespace Engine::Detail {

void CancelAtEndOfFrame(std::shared_ptr<Completion> completion) {
    if (Runtime::Exists())
        System<Scheduler>().Abandon(std::move(completion));
}

} // namespace Engine::Detail
