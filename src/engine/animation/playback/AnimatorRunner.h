#pragma once

#include "engine/runtime/StepList.h"

namespace Engine {

class Animator;

/// Moves the animators that are running, in the order they were enabled.
class AnimatorRunner : public Object {
public:
    void Add(Animator& animator) { _animators.Add(animator); }
    void Remove(const Animator& animator) { _animators.Remove(animator); }

protected:
    void OnMade() override;

private:
    void Advance();
    void PoseLatecomers();

    StepList<Animator> _animators;
};

} // namespace Engine
