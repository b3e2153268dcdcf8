/*
 * Plays one sound through the node's AudioSource and fades it with routines that set the volume
 * frame by frame. Once the source falls silent, Update raises OnComplete, by which the
 * AudioManager takes the node back.
 */
#include "core/audio/AudioController.h"

namespace Core {

void AudioController::Play(const AudioData& data) {
    Random& random = Random::Effects();
    _source->sound = random.Pick(data.clips);
    const float volume = data.RandomizeVolume ? random.Range(data.Volume, data.MaxVolume) : data.Volume;
    // Fade starts from the source's present volume, so a fade-in has to begin at 0.
    _source->volume = data.FadeInTime > 0 ? 0 : volume;
    _source->pitch = data.RandomizePitch ? random.Range(data.Pitch, data.MaxPitch) : data.Pitch;
    _source->channel = data.MixerChannel;
    _source->loop = data.Looped;
    _source->is3D = data.Is3D;
    _source->Play();
    if (data.FadeInTime > 0)
        StartRoutine(Fade(volume, data.FadeInTime));
}

void AudioController::Stop(float fadeOutTime) {
    // A fade-in that is still running would otherwise keep raising the volume against the
    // fade-out.
    StopAllRoutines();
    if (fadeOutTime > 0)
        StartRoutine(FadeOut(fadeOutTime));
    else
        _source->Stop();
}

void AudioController::Update() {
    if (!_source->IsPlaying())
        OnComplete.Raise(*this);
}

Routine AudioController::Fade(float targetVolume, float time) {
    const float startVolume = _source->volume;
    for (float progress = 0; progress < 1; progress += Time::GetDeltaTime() / time) {
        _source->volume = Math::Lerp(startVolume, targetVolume, progress);
        co_await Wait::NextFrame();
    }
    // With a time of 2 and frames of 0.5 seconds, the loop covers 0, 25, 50 and 75 percent of the
    // way; this sets the rest exactly.
    _source->volume = targetVolume;
}

Routine AudioController::FadeOut(float time) {
    co_await Fade(0, time);
    _source->Stop();
}

} // namespace Core
