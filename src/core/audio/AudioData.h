#pragma once

#include "core/Prelude.h"
#include "engine/audio/MixerChannel.h"
#include "engine/audio/Sound.h"

namespace Core {

/// A sound as the game plays it: assets/audio/<name>.json.
///
///     { "clips": ["match/hit_a", "match/hit_b"], "RandomizePitch": true, "Pitch": 0.9, "MaxPitch": 1.1 }
///
/// One that needs no settings needs no file: the name of a recipe in assets/sounds/ stands for itself.
class AudioData : public Asset {
public:
    /// One is picked at random each time.
    std::vector<const Sound*> clips;
    float Volume = 1;
    bool RandomizeVolume = false;
    float MaxVolume = 1;
    float Pitch = 1;
    bool RandomizePitch = false;
    float MaxPitch = 1;
    /// "Sfx" when absent.
    const Engine::MixerChannel* MixerChannel = nullptr;
    bool Looped = false;
    /// Scaled seconds.
    float FadeInTime = 0;
    float FadeOutTime = 0;
    bool Is3D = false;

    void Play() const { PlayAtPosition({}); }
    void PlayAtPosition(Vec3 position) const;
    /// These end every playing of a looped sound, with its fade or without. Other sounds cannot be stopped.
    void Stop() const;
    void StopNow() const;

    void OnRead(const Reader& reader) const;

protected:
    virtual void OnPlay() const {}

    DESCRIBE(AudioData, (Asset), clips, Volume, RandomizeVolume, MaxVolume, Pitch, RandomizePitch, MaxPitch,
             MixerChannel, Looped, FadeInTime, FadeOutTime, Is3D)
};

} // namespace Core
