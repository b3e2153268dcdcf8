#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace Engine {

class Animator;

/// Moves the animators that are running, in the order they were enabled.
class AnimatorRunner : public Object {
public:
    void Add(Animator& animator);
    void Remove(const Animator& animator);

protected:
    void OnMade() override;

private:
    void Advance();
    void PoseLatecomers();

    /// One that stops leaves a gap, so that a pass under way is not disturbed.
    std::vector<Ref<Animator>> _animators;
};

} // namespace Engine
