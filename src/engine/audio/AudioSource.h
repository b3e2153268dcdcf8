#pragma once

#include "engine/audio/MixerChannel.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays sounds from its node. Its fields may be changed while it plays, except that a new `sound` waits for the next
/// `Play`. It is silent while disabled or inactive, and does not follow the time scale.
class AudioSource : public Component {
public:
    const Sound* sound = nullptr;
    /// "Sfx" when absent.
    const MixerChannel* channel = nullptr;
    /// 0 to 1.
    float volume = 1;
    /// A factor on speed and pitch alike.
    float pitch = 1;
    bool loop = false;
    /// Heard from the node's direction, as the main camera or an `AudioListener` sees it.
    bool is3D = false;
    float fullVolumeDistance = 25;
    bool playOnEnable = false;

    /// Plays `sound` from its start, in place of an earlier `Play`.
    void Play();
    /// Plays once, on top of whatever else is playing.
    void PlayOneShot(const Sound& shot, float volumeScale = 1);
    /// One-shots too.
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    DESCRIBE(AudioSource, (Component), sound, channel, volume, pitch, loop, is3D, fullVolumeDistance, playOnEnable)
};

} // namespace Engine
