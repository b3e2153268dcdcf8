/*
 * Adds steps to the frame loop that raise the events. `OnMade` notes the current second before it
 * installs them, so that the first count has something to compare with.
 */
#include "core/toolbox/timing/Lifecycle.h"

#include "core/toolbox/timing/PlayerLoopExtensions.h"

namespace Kto::Toolbox {
namespace {

std::int64_t GetWholeSeconds() {
    return static_cast<std::int64_t>(Clock::GetRealTime());
}

} // namespace

void Lifecycle::OnMade() {
    _lastTime = GetWholeSeconds();
    ModifyPlayerLoop();
}

void Lifecycle::ModifyPlayerLoop() {
    LoopStep loop = FrameLoop::GetSteps();
    const auto insertAfter = [&](Phase phase, std::string name, auto process) {
        PlayerLoopExtensions::InsertAfter(loop, EnumName(phase), {std::move(name), Callback<>{this, process}});
    };
    insertAfter(Phase::TimeUpdate, "Lifecycle.SecondPassed", [this] { CountSeconds(); });
    insertAfter(Phase::Update, "Lifecycle.Update", [this] { OnUpdate.Raise(); });
    // The event is emptied before it is raised, so a handler that subscribes again while it runs
    // is kept for the following frame.
    insertAfter(Phase::PreUpdate, "Lifecycle.DelayedFrame", [this] { std::exchange(OnNextFrame, {}).Raise(); });
    FrameLoop::SetSteps(std::move(loop));
}

void Lifecycle::CountSeconds() {
    // Compares whole seconds: a frame that goes from 4.9 to 7.1 raises the event once.
    if (const std::int64_t now = GetWholeSeconds(); std::exchange(_lastTime, now) != now)
        OnSecondPassed.Raise();
}

} // namespace Kto::Toolbox
