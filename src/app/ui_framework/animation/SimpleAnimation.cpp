/*
 * Keeps one handle, and stops the old clip before starting a new one.
 */
#include "app/ui_framework/animation/SimpleAnimation.h"

namespace Kto::SimpleAnimation {

PlayingClip SimpleAnimation::Play(const AnimationClip& clip) {
    Stop();
    return _playingClip.emplace(_animator, clip);
}

void SimpleAnimation::Stop() {
    // Emptied before the stop, so listeners already find no clip playing.
    if (const std::optional<PlayingClip> playing = std::exchange(_playingClip, std::nullopt))
        playing->Stop();
}

void SimpleAnimation::Awake() {
    if (_playOnAwake)
        Play();
}

} // namespace Kto::SimpleAnimation
