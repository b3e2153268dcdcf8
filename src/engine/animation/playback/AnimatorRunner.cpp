#include "engine/animation/playback/AnimatorRunner.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/FrameLoop.h"

namespace Engine {

void AnimatorRunner::OnMade() {
    FrameLoop::On(Phase::Animation).Subscribe(this, &AnimatorRunner::Advance);
    FrameLoop::On(Phase::Cameras).Subscribe(this, &AnimatorRunner::PoseLatecomers);
}

void AnimatorRunner::Advance() {
    _animators.StepAll([](Animator& animator) { animator.Advance(); });
}

void AnimatorRunner::PoseLatecomers() {
    // Whatever was switched on or given a clip since then would be drawn at rest for one frame.
    _animators.ForEach([](Animator& animator) {
        if (animator._needsPose)
            animator.Pose();
    });
}

} // namespace Engine
