#include "engine/animation/playback/AnimatorRunner.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/FrameLoop.h"

namespace Engine {

void AnimatorRunner::Add(Animator& animator) {
    _animators.emplace_back(&animator);
}

void AnimatorRunner::Remove(const Animator& animator) {
    std::ranges::replace_if(_animators, [&](const auto& each) { return each.Get() == &animator; }, Ref<Animator>{});
}

void AnimatorRunner::OnMade() {
    FrameLoop::On(Phase::Animation).Subscribe(this, &AnimatorRunner::Advance);
    FrameLoop::On(Phase::Cameras).Subscribe(this, &AnimatorRunner::PoseLatecomers);
}

void AnimatorRunner::Advance() {
    std::erase(_animators, nullptr);
    for (std::size_t i = 0, count = _animators.size(); i < count; ++i) {
        if (Animator* animator = _animators[i].Get())
            RunGuarded([animator] { animator->Advance(); });
    }
}

void AnimatorRunner::PoseLatecomers() {
    // Whatever was switched on or given a clip since then would be drawn at rest for one frame.
    for (std::size_t i = 0, count = _animators.size(); i < count; ++i) {
        if (Animator* animator = _animators[i].Get(); animator && animator->_needsPose)
            RunGuarded([animator] { animator->Pose(); });
    }
}

} // namespace Engine
