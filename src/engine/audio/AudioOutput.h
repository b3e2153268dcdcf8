#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

class Sound;

/// An open sound device, with the samples of the sounds that it has played. There can be one at a time.
class AudioOutput {
public:
    enum class Kind { Speakers, Loopback };
    using Track = unsigned;
    struct Device;

    /// How a track is to be heard.
    struct Mix {
        float gain = 1;
        float pitch = 1;
        bool loops = false;
        /// As the listener sees it; zero for a sound that comes from nowhere in particular.
        Vec3 position{0};
        /// Farther away than this, a sound gets quieter.
        float fullVolumeDistance = 1;
    };

    /// Null when there is no such device. It can take a while, and may be called on any thread.
    static std::unique_ptr<AudioOutput> Open(Kind kind);
    AudioOutput(Kind kind, std::unique_ptr<Device> device);
    ~AudioOutput();

    /// Nothing while the sound is still being synthesised, or when every track is busy.
    std::optional<Track> Start(const Sound& sound, float fromSeconds, const Mix& mix);
    void Adjust(Track track, const Mix& mix);
    void Stop(Track track);
    /// Lets the track play to its end, after which it is free again.
    void Release(Track track);
    void SetPaused(bool paused);

    /// What a loopback device plays next: left and right samples in turn.
    std::vector<float> Capture(float seconds);
    /// The bytes of samples that the device holds for the sounds played so far.
    std::size_t CountHeldBytes() const;

private:
    struct Samples {
        std::future<std::vector<std::int16_t>> pending;
        unsigned buffer = 0;
        std::size_t bytes = 0;
        /// When a track last began to play them, in starts since the device opened.
        std::uint64_t lastStart = 0;
    };

    /// Zero until the samples are ready.
    unsigned GetBuffer(const Sound& sound);
    /// Forgets the long sounds that no track plays, least recently started first, while they hold more than the
    /// budget: an ambience of twelve seconds is a megabyte, and each place may have its own.
    void ForgetIdleLongSounds(const Sound& keeping);
    std::optional<Track> TakeTrack();

    Kind _kind;
    std::unique_ptr<Device> _device;
    bool _isPaused = false;
    std::uint64_t _starts = 0;
    std::unordered_map<const Sound*, Samples> _samples;
    std::vector<Track> _tracks;
    std::vector<Track> _released;
};

} // namespace Engine
