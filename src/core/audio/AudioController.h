#pragma once

#include "core/audio/AudioData.h"
#include "engine/audio/AudioSource.h"

namespace Core {

/// One playing of a sound, on a node that the `AudioManager` reuses.
class AudioController : public Component {
public:
    /// Raised in every frame in which it is not playing.
    Event<AudioController&> OnComplete;

    void Play(const AudioData& data);
    /// At once for a time of 0.
    void Stop(float fadeOutTime);

    void Awake() override { _source = GetNode().AddComponent<AudioSource>(); }
    void Update() override;

private:
    Routine Fade(float targetVolume, float time);
    Routine FadeOut(float time);

    Ref<AudioSource> _source;
};

} // namespace Core
