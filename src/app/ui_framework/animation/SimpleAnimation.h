#pragma once

#include "app/ui_framework/animation/PlayingClip.h"

namespace Kto::SimpleAnimation {

/// Plays one clip at a time on an animator: `co_await _reveal->Play();`.
class SimpleAnimation : public Component {
public:
    PlayingClip Play() { return Play(*Ref{_animationClip}); }
    /// Stops the one that is playing.
    PlayingClip Play(const AnimationClip& clip);
    void Stop();
    bool IsPlayingClip() const { return _playingClip && _playingClip->IsPlaying(); }

    void Awake() override;
    void OnDestroy() override { Stop(); }

private:
    Ref<Animator> _animator;
    const AnimationClip* _animationClip = nullptr;
    bool _playOnAwake = false;
    std::optional<PlayingClip> _playingClip;

    DESCRIBE(SimpleAnimation, (Component), _animator, _animationClip, _playOnAwake)
};

} // namespace Kto::SimpleAnimation
