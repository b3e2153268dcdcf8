#pragma once

#include "core/Prelude.h"
#include "engine/animation/Animator.h"

/// Routines to await. Each also ends when its animator is destroyed.
namespace Kto::Toolbox::AnimatorExtensions {

/// Plays the clip through once, and then hands the animator back to its controller.
Routine PlayClip(Ref<Animator> animator, const AnimationClip* clip);
Routine WhileState(Ref<Animator> animator, std::string state, int layer = 0);
Routine WhileNotState(Ref<Animator> animator, std::string state, int layer = 0);

} // namespace Kto::Toolbox::AnimatorExtensions
