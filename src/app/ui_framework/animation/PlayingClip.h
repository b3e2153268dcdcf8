#pragma once

#include "app/Prelude.h"
#include "engine/animation/Animator.h"

namespace Kto::SimpleAnimation {

/// A handle to one playing of a clip, which copies share. It raises at most one of its two events, and can be awaited.
class PlayingClip {
public:
    /// Starts the clip on the animator.
    PlayingClip(const Ref<Animator>& animator, const AnimationClip& clip);

    /// A clip that loops never ends.
    Event<>& OnClipEnded() const { return _state->onEnded; }
    /// Also when its animator is given another clip, or destroyed.
    Event<>& OnClipStopped() const { return _state->onStopped; }

    bool IsPlaying() const { return !_state->isFinished; }
    void Stop() const { _state->Finish(_state->onStopped); }

    /// Waits until it has ended or been stopped.
    Task<> operator co_await() const { return _state->finished.GetTask(); }

private:
    struct State {
        Ref<Animator> animator;
        const AnimationClip* clip = nullptr;
        Event<> onEnded;
        Event<> onStopped;
        TaskSource<> finished;
        bool isFinished = false;

        bool HasAnimator() const { return animator && animator->GetClip() == clip; }
        void Finish(const Event<>& event);
    };

    static Task<> Watch(std::shared_ptr<State> state);

    std::shared_ptr<State> _state;
};

} // namespace Kto::SimpleAnimation
