/*
 * Plays synthesised sounds through OpenAL, either on the speakers or on a loopback device whose
 * output is read back with Capture. Start asks GetBuffer for the samples, which a background task
 * makes after the first request, then takes a free track, loads it and plays it. A track is either
 * with the caller that started it or in _released, where it may still be sounding out; TakeTrack
 * picks one there that has gone quiet. When a newly made long sound takes the long ones over their
 * budget, idle ones are dropped.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/Sound.h"
#include "engine/audio/synth/Synthesizer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <span>

namespace Engine {
namespace {

constexpr std::size_t TrackCount = 48;
/// Long enough for a short effect to be ready in the frame that first asks for it.
constexpr std::chrono::milliseconds SynthesisWait{2};
/// Sounds this long are synthesised again when they come back after a while; shorter ones, a few kilobytes each and
/// heard again soon, stay.
constexpr float LongSoundSeconds = 1;
/// Enough for a scene's ambience and a screen's music, so that going back and forth between two scenes synthesises
/// nothing.
constexpr std::size_t LongSoundBudget = 5 * 512 * 1024;

unsigned GetHeldBuffer(AudioOutput::Track track) {
    ALint buffer = 0;
    alGetSourcei(track, AL_BUFFER, &buffer);
    return static_cast<unsigned>(buffer);
}

bool IsSounding(AudioOutput::Track track) {
    ALint state = 0;
    alGetSourcei(track, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace

// A device cannot be closed while it still has a context. Members are destroyed in reverse order,
// so the handle has to stay declared before the context.
struct AudioOutput::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<AudioOutput> AudioOutput::Open(Kind kind) {
    auto device = std::make_unique<Device>();
    device->handle.reset(kind == Kind::Speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr));
    if (!device->handle)
        return nullptr;

    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
    if (kind == Kind::Loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, SampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // OpenAL reads the list up to a zero.
    attributes.push_back(0);
    device->context.reset(alcCreateContext(device->handle.get(), attributes.data()));
    return device->context ? std::make_unique<AudioOutput>(kind, std::move(device)) : nullptr;
}

AudioOutput::AudioOutput(Kind kind, std::unique_ptr<Device> device)
    : _kind(kind), _device(std::move(device)), _tracks(TrackCount) {
    // The current context belongs to the whole process, so the device may be opened on one thread
    // and used from another.
    alcMakeContextCurrent(_device->context.get());
    alGenSources(TrackCount, _tracks.data());
    // Mix positions are already seen from the listener, so OpenAL must not subtract its own
    // listener's place.
    for (Track track : _tracks)
        alSourcei(track, AL_SOURCE_RELATIVE, AL_TRUE);
    _released = _tracks;
}

// Sources go first, since a buffer that a source holds cannot be deleted. Buffer 0, of a sound
// that never became ready, is ignored. A synthesis still running is waited for when _samples
// destroys its future.
AudioOutput::~AudioOutput() {
    alDeleteSources(TrackCount, _tracks.data());
    for (const auto& [sound, samples] : _samples)
        alDeleteBuffers(1, &samples.buffer);
    alcMakeContextCurrent(nullptr);
}

std::optional<AudioOutput::Track> AudioOutput::Start(const Sound& sound, float fromSeconds, const Mix& mix) {
    // Comes before TakeTrack so that synthesis begins even when every track is busy, and so that a
    // sound that is not ready takes no track.
    const unsigned buffer = GetBuffer(sound);
    const std::optional<Track> track = buffer ? TakeTrack() : std::nullopt;
    if (track) {
        _samples.at(&sound).lastStart = ++_starts;
        alSourcei(*track, AL_BUFFER, static_cast<ALint>(buffer));
        // On a source that is not playing, the offset is kept for the next alSourcePlay, so it has
        // to be set after the buffer and before playing.
        alSourcef(*track, AL_SEC_OFFSET, fromSeconds);
        Adjust(*track, mix);
        alSourcePlay(*track);
    }
    return track;
}

void AudioOutput::Adjust(Track track, const Mix& mix) {
    alSourcef(track, AL_GAIN, mix.gain);
    alSourcef(track, AL_PITCH, mix.pitch);
    alSourcei(track, AL_LOOPING, mix.loops);
    alSourcef(track, AL_REFERENCE_DISTANCE, mix.fullVolumeDistance);
    // The library's listener looks down -z, ours down +z.
    alSource3f(track, AL_POSITION, mix.position.x, mix.position.y, -mix.position.z);
}

void AudioOutput::Stop(Track track) {
    alSourceStop(track);
    Release(track);
}

// A looping source never ends by itself, so its track would never come free. Release a track once
// per Start: listed twice, it could end up with two owners.
void AudioOutput::Release(Track track) {
    alSourcei(track, AL_LOOPING, AL_FALSE);
    _released.push_back(track);
}

void AudioOutput::SetPaused(bool paused) {
    // A loopback device is not paused itself; the flag makes Capture return silence and leaves the
    // sounds where they are.
    if (std::exchange(_isPaused, paused) == paused || _kind == Kind::Loopback)
        return;
    if (paused)
        alcDevicePauseSOFT(_device->handle.get());
    else
        alcDeviceResumeSOFT(_device->handle.get());
}

std::vector<float> AudioOutput::Capture(float seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * SampleRate);
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (_kind == Kind::Loopback && !_isPaused)
        alcRenderSamplesSOFT(_device->handle.get(), samples.data(), frames);
    return samples;
}

unsigned AudioOutput::GetBuffer(const Sound& sound) {
    const auto [entry, isNew] = _samples.try_emplace(&sound);
    Samples& samples = entry->second;
    // std::async copies its arguments, so the task works on its own recipe and not on the Sound.
    if (isNew)
        samples.pending = std::async(std::launch::async, Synthesize, sound.GetRecipe());

    // With a loopback device the answer is always yes, and get() below blocks until the samples
    // exist, so a capture does not depend on how fast the machine is. On speakers only the first
    // request waits; later ones just look.
    const auto isReady = [&] {
        const auto patience = isNew ? SynthesisWait : std::chrono::milliseconds{0};
        return _kind == Kind::Loopback || samples.pending.wait_for(patience) == std::future_status::ready;
    };
    // get() leaves the future invalid, so the upload happens once and later calls go straight to
    // the buffer.
    if (samples.pending.valid() && isReady()) {
        const std::vector<std::int16_t> data = samples.pending.get();
        alGenBuffers(1, &samples.buffer);
        samples.bytes = std::span(data).size_bytes();
        alBufferData(samples.buffer, AL_FORMAT_MONO16, data.data(), static_cast<ALsizei>(samples.bytes), SampleRate);
        if (sound.GetLength() >= LongSoundSeconds)
            ForgetIdleLongSounds(sound);
    }
    return samples.buffer;
}

// The sound in `keeping` has just been uploaded and is on no track yet. On its first start its
// lastStart is still 0, so it would otherwise be the first to go, and GetBuffer still uses its
// entry.
void AudioOutput::ForgetIdleLongSounds(const Sound& keeping) {
    std::vector<unsigned> heard;
    for (const Track track : _tracks) {
        if (IsSounding(track))
            heard.push_back(GetHeldBuffer(track));
    }
    // Sounds being heard count too, so the total can stay over the budget. With four sounds of 1
    // MB, three of them idle, the total goes 4, 3, 2 and stops below 2.5 MB, which forgets the two
    // started longest ago.
    std::size_t held = 0;
    // Erasing from an unordered_map leaves iterators to the other entries valid, so these can be
    // collected first and erased one by one.
    std::vector<decltype(_samples)::iterator> idle;
    for (auto entry = _samples.begin(); entry != _samples.end(); ++entry) {
        const auto& [sound, samples] = *entry;
        if (samples.buffer == 0 || sound->GetLength() < LongSoundSeconds)
            continue;
        held += samples.bytes;
        if (sound != &keeping && std::ranges::find(heard, samples.buffer) == heard.end())
            idle.push_back(entry);
    }
    std::ranges::sort(idle, std::less{}, [](const auto& entry) { return entry->second.lastStart; });
    for (const auto& entry : idle) {
        if (held <= LongSoundBudget)
            break;
        // A track that played the sound and stopped still holds it, and a held buffer cannot be deleted.
        for (const Track track : _tracks) {
            if (GetHeldBuffer(track) == entry->second.buffer)
                alSourcei(track, AL_BUFFER, 0);
        }
        alDeleteBuffers(1, &entry->second.buffer);
        held -= entry->second.bytes;
        _samples.erase(entry);
    }
}

std::size_t AudioOutput::CountHeldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [sound, samples] : _samples)
        bytes += samples.bytes;
    return bytes;
}

std::optional<AudioOutput::Track> AudioOutput::TakeTrack() {
    const auto idle = std::ranges::find_if_not(_released, IsSounding);
    if (idle == _released.end())
        return std::nullopt;
    const Track track = *idle;
    _released.erase(idle);
    return track;
}

} // namespace Engine
