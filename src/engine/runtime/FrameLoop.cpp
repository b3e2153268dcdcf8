/*
 * Runs a frame by walking a tree of steps, each step's own work before its sub-steps. OnMade
 * builds the first tree, whose steps raise the events of their phases, and SetSteps swaps in a
 * whole new one.
 */
#include "engine/runtime/FrameLoop.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

void Run(const LoopStep& step) {
    if (step.run)
        RunGuarded(step.run);
    for (const LoopStep& subStep : step.subSteps)
        Run(subStep);
}

} // namespace

Event<>& FrameLoop::On(Phase phase) {
    return System<FrameLoop>()._events[static_cast<std::size_t>(phase)];
}

LoopStep FrameLoop::GetSteps() {
    return *System<FrameLoop>()._root;
}

void FrameLoop::SetSteps(LoopStep root) {
    System<FrameLoop>()._root = std::make_shared<const LoopStep>(std::move(root));
}

void FrameLoop::RunFrame() {
    // This copy of the pointer keeps the tree alive while Run walks it, even if a step calls
    // SetSteps.
    const auto root = _root;
    Time::Detail::BeginFrame();
    Run(*root);
}

void FrameLoop::OnMade() {
    LoopStep root;
    for (const Phase phase : EnumValues<Phase>()) {
        if (phase == Phase::FixedUpdate)
            root.subSteps.push_back({EnumName(phase), [this] { RunFixedSteps(); }});
        else if (phase != Phase::Physics && phase != Phase::AfterPhysics)
            root.subSteps.push_back({EnumName(phase), [this, phase] { Raise(phase); }});
    }
    _root = std::make_shared<const LoopStep>(std::move(root));
}

void FrameLoop::RunFixedSteps() {
    // With 0.05 s owed and steps of 0.02 s, this goes round twice and leaves 0.01 s for a later
    // frame.
    while (Time::Detail::TakeFixedStep()) {
        Raise(Phase::FixedUpdate);
        Raise(Phase::Physics);
        Raise(Phase::AfterPhysics);
    }
}

} // namespace Engine
