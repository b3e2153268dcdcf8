#pragma once

// What is playing, and for how much longer, is reckoned from the game's unscaled clock and never asked of the device.
// So the game behaves the same with speakers, without them, and in a playtest that runs faster than life. The device
// only follows, once a frame; until the host opens one, nothing is synthesised at all.

#include "engine/audio/AudioOutput.h"
#include "engine/audio/MixerChannel.h"
#include "engine/base/Object.h"

#include <string_view>

namespace Engine {

class AudioListener;
class AudioSource;
class Node;

/// The system that mixes all that is heard.
class Audio : public Object {
public:
    /// At this level, or below, a channel is silent.
    static constexpr float SilentLevel = -80;

    static Audio& Get();

    /// A 2D sound on the channel "Sfx" that nothing has to own, such as the click of a button that closes its screen.
    void PlayOneShot(const Sound& sound, float volume = 1, float pitch = 1);

    /// In decibels. These throw `AssetError` for a channel that the mixer lacks.
    float GetLevel(std::string_view channel) const;
    void SetLevel(std::string_view channel, float decibels);

    /// For the host. Returns at once; sound sets in when the device is ready, and never if there is none.
    void OpenSpeakers();
    /// Opens the speakers anew if the host has asked for them, for when something else may have taken them over. What
    /// is playing carries on.
    void Reset();
    /// For tests, which listen with `AudioOutput::Capture`.
    AudioOutput& OpenLoopback();

protected:
    void OnMade() override;

private:
    friend AudioListener;
    friend AudioSource;

    /// One playing of a sound.
    struct Voice {
        const Sound* sound = nullptr;
        /// Null if it has none. A source stops its voices before it goes.
        const AudioSource* source = nullptr;
        bool isOneShot = true;
        float volume = 1;
        float pitch = 1;
        float seconds = 0;
        bool hasBegun = false;
        std::optional<AudioOutput::Track> track;
    };

    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source) const;

    void Update();
    void SetPaused(bool paused);
    void CloseOutput();
    void Advance(Voice& voice, float elapsed);
    AudioOutput::Mix GetMix(const Voice& voice) const;
    const Node* FindListener() const;
    float GetGain(std::string_view channel) const;

    std::vector<Voice> _voices;
    std::unordered_map<const MixerChannel*, float> _levels;
    std::vector<const AudioListener*> _listeners;
    std::future<std::unique_ptr<AudioOutput>> _opening;
    std::unique_ptr<AudioOutput> _output;
    bool _usesSpeakers = false;
    bool _wasPaused = false;
};

} // namespace Engine
