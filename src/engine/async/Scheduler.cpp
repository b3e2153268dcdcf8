/*
 * Holds coroutines until they end, and polls their waits at fixed points of the frame. `Watch`
 * files each wait into one of three queues, and the matching phase polls that queue and wakes
 * those whose wait is over. `Sweep` then clears up in the cleanup phase, while `StopAll` ends
 * everything on expiry or destruction.
 */
#include "engine/async/Scheduler.h"

#include "engine/runtime/FrameLoop.h"

namespace Engine::Detail {

Scheduler::~Scheduler() {
    StopAll();
}

void Scheduler::Adopt(std::shared_ptr<Coroutine> coroutine) {
    _coroutines.push_back(std::move(coroutine));
}

void Scheduler::Watch(Wait& wait, Waker waker) {
    auto& queue = wait._kind == Wait::Kind::EndOfFrame  ? _atEndOfFrame
                  : wait._kind == Wait::Kind::FixedStep ? _afterFixedStep
                                                        : _afterUpdate;
    queue.push_back({&wait, std::move(waker)});
}

void Scheduler::Abandon(std::shared_ptr<Completion> completion) {
    _abandoned.push_back(std::move(completion));
}

void Scheduler::OnMade() {
    FrameLoop::On(Phase::AfterPhysics).Subscribe(this, [this] { Poll(_afterFixedStep); });
    FrameLoop::On(Phase::Routines).Subscribe(this, [this] { Poll(_afterUpdate); });
    FrameLoop::On(Phase::EndOfFrame).Subscribe(this, [this] { Poll(_atEndOfFrame); });
    FrameLoop::On(Phase::Cleanup).Subscribe(this, &Scheduler::Sweep);
}

void Scheduler::OnExpire() {
    StopAll();
}

void Scheduler::Poll(std::vector<Waiting>& queue) {
    // Waits that begin during this pass join the end of the queue, and have their turn in the next.
    for (std::size_t i = 0, count = queue.size(); i < count; ++i) {
        // The waker is checked first, because `wait` points into a frame that may be gone once
        // nobody is waiting. It is moved out before `Wake`, which can add to this queue and so
        // move its elements; the emptied slot is erased below.
        if (queue[i].waker.IsWaiting() && queue[i].wait->Poll())
            std::exchange(queue[i].waker, {}).Wake();
    }
    std::erase_if(queue, [](const Waiting& each) { return !each.waker.IsWaiting(); });
}

void Scheduler::Sweep() {
    // Swapped out, so that work abandoned during these cancellations is left for the next sweep.
    for (const auto& completion : std::exchange(_abandoned, {}))
        completion->Cancel();
    // Goes by index, since stopping a coroutine may adopt another and reallocate the list.
    for (std::size_t i = 0; i < _coroutines.size(); ++i) {
        if (!_coroutines[i]->MayContinue())
            _coroutines[i]->Stop();
    }
    std::erase_if(_coroutines, [](const auto& coroutine) { return coroutine->HasEnded(); });
}

void Scheduler::StopAll() {
    // Repeats until nothing is left, as stopping a batch can adopt new coroutines.
    while (!_coroutines.empty()) {
        const auto coroutines = std::exchange(_coroutines, {});
        // Condemned first, or ending one would wake those that await it.
        for (const auto& coroutine : coroutines)
            coroutine->Condemn();
        for (const auto& coroutine : coroutines)
            coroutine->Stop();
    }
}

} // namespace Engine::Detail
