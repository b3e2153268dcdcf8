/*
 * Turns a component's calls into entries in the voice list of the shared Audio object, and passes
 * stopping and queries on to it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace Engine {

void AudioSource::Play() {
    Audio& audio = Audio::Get();
    // False spares the one-shots, which Stop ends too. This runs even without a sound, so Play
    // then just silences the earlier one.
    audio.Stop(*this, false);
    if (sound && IsActiveAndEnabled())
        audio._voices.push_back({.sound = sound, .source = this, .isOneShot = false});
}

void AudioSource::PlayOneShot(const Sound& shot, float volumeScale) {
    if (IsActiveAndEnabled())
        Audio::Get()._voices.push_back({.sound = &shot, .source = this, .volume = volumeScale});
}

void AudioSource::Stop() {
    Audio::Get().Stop(*this, true);
}

bool AudioSource::IsPlaying() const {
    return Audio::Get().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

} // namespace Engine
