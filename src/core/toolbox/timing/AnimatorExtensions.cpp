/*
 * Routines that poll an animator through `Wait::While`. Each poll tests the reference first, so a
 * destroyed animator ends the wait instead of being used.
 */
#include "core/toolbox/timing/AnimatorExtensions.h"

namespace Kto::Toolbox::AnimatorExtensions {

Routine PlayClip(Ref<Animator> animator, const AnimationClip* clip) {
    const auto hasClip = [&] { return animator && animator->GetClip() == clip; };
    // Runs however the routine ends, also when its frame is destroyed during the wait. If another
    // clip has taken over by then, that one is left playing.
    const ScopeExit stop{[&] {
        if (hasClip())
            animator->StopClip();
    }};
    animator->PlayClip(*clip);
    co_await Wait::While([&] { return hasClip() && animator->GetClipTime() < clip->length; });
}

Routine WhileState(Ref<Animator> animator, std::string state, int layer) {
    co_await Wait::While([&] { return animator && animator->GetState(layer) == state; });
}

Routine WhileNotState(Ref<Animator> animator, std::string state, int layer) {
    co_await Wait::While([&] { return animator && animator->GetState(layer) != state; });
}

} // namespace Kto::Toolbox::AnimatorExtensions
