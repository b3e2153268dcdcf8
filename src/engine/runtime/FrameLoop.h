#pragma once

#include "engine/base/Event.h"
#include "engine/data/Describe.h"

#include <array>
#include <string>

namespace Engine {

/// What happens in a frame, in this order.
enum class Phase {
    TimeUpdate,
    /// Touches, window events, answers from the network and posts from other threads.
    Input,
    PreUpdate,
    /// This and the next two run once for each fixed step that has come due: not at all, or several times.
    FixedUpdate,
    Physics,
    AfterPhysics,
    Update,
    /// Routines and tasks that wait for frames, seconds or a condition.
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Cameras,
    Layout,
    /// Particles, trails and sound, once everything stands where it will be seen.
    Effects,
    Draw,
    EndOfFrame,
    /// `Node::Destroy` and scene loads take effect.
    SceneChanges,
    /// The coroutines of expired objects end.
    Cleanup,
};
DESCRIBE_ENUM(Phase, TimeUpdate, Input, PreUpdate, FixedUpdate, Physics, AfterPhysics, Update, Routines, Tweens,
              Animation, LateUpdate, Cameras, Layout, Effects, Draw, EndOfFrame, SceneChanges, Cleanup)

/// A piece of the frame: its own work, if any, and then its sub-steps.
struct LoopStep {
    std::string name;
    std::function<void()> run;
    std::vector<LoopStep> subSteps;
};

/// The frame as a tree of steps. To begin with it has one step for each `Phase`, under the phase's name, and the three
/// fixed phases share the step "FixedUpdate".
class FrameLoop : public Object {
public:
    /// Raised in that phase of every frame.
    static Event<>& On(Phase phase);

    static LoopStep GetSteps();
    /// Takes effect with the next frame.
    static void SetSteps(LoopStep root);

    void RunFrame();

protected:
    void OnMade() override;

private:
    void Raise(Phase phase) { _events[static_cast<std::size_t>(phase)].Raise(); }
    void RunFixedSteps();

    std::array<Event<>, static_cast<std::size_t>(Phase::Cleanup) + 1> _events;
    std::shared_ptr<const LoopStep> _root;
};

} // namespace Engine
