/*
 * Passes playing and stopping on to the AudioManager, and refuses unusable clips on reading.
 */
#include "core/audio/AudioData.h"

#include "core/audio/AudioManager.h"

namespace Core {

void AudioData::PlayAtPosition(Vec3 position) const {
    AudioManager& audio = System<AudioManager>();
    // Returning before OnPlay also drops the haptic pulse of an AudioFeedbackData.
    if (audio.IsHushed())
        return;
    audio.Play(*this, position);
    OnPlay();
}

void AudioData::Stop() const {
    System<AudioManager>().Stop(*this, true);
}

void AudioData::StopNow() const {
    System<AudioManager>().Stop(*this, false);
}

void AudioData::OnRead(const Reader& reader) const {
    // AudioController picks a clip without testing it.
    if (clips.empty() || std::ranges::count(clips, nullptr) > 0)
        reader.Fail("expected at least one clip, and none that is empty");
}

} // namespace Core
