/*
 * Starts a clip and watches it until it ends, is stopped or loses its animator.
 */
#include "app/ui_framework/animation/PlayingClip.h"

namespace Kto::SimpleAnimation {

PlayingClip::PlayingClip(const Ref<Animator>& animator, const AnimationClip& clip)
    : _state(std::make_shared<State>(State{.animator = animator, .clip = &clip})) {
    animator->PlayClip(clip);
    Watch(_state).Forget();
}

Task<> PlayingClip::Watch(std::shared_ptr<State> state) {
    co_await Wait::While(
        [&] { return !state->isFinished && state->HasAnimator() && state->animator->IsClipPlaying(); });
    // If the animator still holds this clip, it ran out by itself; otherwise it was replaced or
    // destroyed.
    state->Finish(state->HasAnimator() ? state->onEnded : state->onStopped);
}

void PlayingClip::State::Finish(const Event<>& event) {
    // Stop and Watch can both get here; the first one settles which event is raised.
    if (std::exchange(isFinished, true))
        return;
    if (HasAnimator())
        animator->StopClip();
    event.Raise();
    finished.Complete();
}

} // namespace Kto::SimpleAnimation
