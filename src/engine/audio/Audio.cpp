/*
 * Keeps a list of voices, moves each along by the unscaled clock, and makes the output device
 * follow. Once a frame `Update` takes over a device that has finished opening, advances the voices
 * and drops those that have reached their end. A voice holds a track only while there is an
 * output, so closing the output must clear the tracks as well. Sources and listeners work on the
 * same lists as friends.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/cameras/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

// Keeps time moving for a voice whose pitch is zero or negative: a sound of 1 second then lasts 20
// and still ends.
constexpr float LowestPitch = 0.05f;
/// A sound that reaches the device this little behind the clock is still played from its start.
constexpr float ForgivableDelay = 0.15f;

} // namespace

Audio& Audio::Get() {
    return System<Audio>();
}

void Audio::OnMade() {
    FrameLoop::On(Phase::Effects).Subscribe(this, &Audio::Update);
    Application::Get().OnPause.Subscribe(this, &Audio::SetPaused);
}

// Only the address of `sound` is kept, so it must outlive the voice.
void Audio::PlayOneShot(const Sound& sound, float volume, float pitch) {
    _voices.push_back({.sound = &sound, .volume = volume, .pitch = pitch});
}

// A level given to `SetLevel` wins over the row's own, which stays as it was.
float Audio::GetLevel(std::string_view channel) const {
    const MixerChannel& row = Assets::Get<MixerChannel>(channel);
    const auto set = _levels.find(&row);
    return set == _levels.end() ? row.level : set->second;
}

void Audio::SetLevel(std::string_view channel, float decibels) {
    _levels[&Assets::Get<MixerChannel>(channel)] = decibels;
}

void Audio::OpenSpeakers() {
    CloseOutput();
    _opening = std::async(std::launch::async, AudioOutput::Open, AudioOutput::Kind::Speakers);
    _usesSpeakers = true;
}

void Audio::Reset() {
    if (_usesSpeakers)
        OpenSpeakers();
}

AudioOutput& Audio::OpenLoopback() {
    CloseOutput();
    _output = AudioOutput::Open(AudioOutput::Kind::Loopback);
    if (!_output)
        throw std::runtime_error("The sound library has no loopback device");
    return *_output;
}

void Audio::CloseOutput() {
    // Dropping a future from `std::async` waits for its thread, so an opening under way finishes
    // before another begins.
    _opening = {};
    _output.reset();
    // The voices keep their `seconds`, from which `Advance` starts them again on the next output.
    for (Voice& voice : _voices)
        voice.track.reset();
}

void Audio::Stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(_voices, [&](const Voice& voice) {
        const bool stops = voice.source == &source && (oneShotsToo || !voice.isOneShot);
        if (stops && voice.track)
            _output->Stop(*voice.track);
        return stops;
    });
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::find(_voices, &source, &Voice::source) != _voices.end();
}

void Audio::SetPaused(bool paused) {
    // Stays set when the pause ends, until `Update` has discounted the long frame.
    _wasPaused |= paused;
    if (_output)
        _output->SetPaused(paused);
}

void Audio::Update() {
    if (Application::Get().IsPaused())
        return;
    // `get` leaves the future invalid, so this happens once for each opening. A device that
    // becomes ready during a pause is taken up after it.
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
        _output = _opening.get();
        if (!_output)
            Log::Info("There is no sound device, so the game is silent");
    }

    // The first frame after a pause is as long as the pause, during which nothing played.
    const float elapsed = std::exchange(_wasPaused, false) ? 0 : Time::GetUnscaledDeltaTime();
    for (Voice& voice : _voices)
        Advance(voice, elapsed);
    std::erase_if(_voices, [](const Voice& voice) { return voice.seconds >= voice.sound->GetLength(); });
}

void Audio::Advance(Voice& voice, float elapsed) {
    const AudioOutput::Mix mix = GetMix(voice);
    // The first call adds nothing, so a new voice begins at 0. Later, a frame of 0.1 seconds at
    // pitch 1.5 adds 0.15.
    if (std::exchange(voice.hasBegun, true))
        voice.seconds += elapsed * mix.pitch;
    // Wrapping keeps a looping voice short of its length, so it does not count as ended.
    if (mix.loops)
        voice.seconds = std::fmod(voice.seconds, voice.sound->GetLength());

    // Silent voices get no track but still advance, so one that becomes audible at 2 seconds
    // starts from there. One first heard at 0.1 seconds starts from 0.
    const bool hasEnded = voice.seconds >= voice.sound->GetLength();
    if (voice.track && hasEnded)
        _output->Release(*voice.track);
    else if (voice.track)
        _output->Adjust(*voice.track, mix);
    else if (_output && !hasEnded && mix.gain > 0)
        voice.track = _output->Start(*voice.sound, voice.seconds < ForgivableDelay ? 0 : voice.seconds, mix);
}

AudioOutput::Mix Audio::GetMix(const Voice& voice) const {
    AudioOutput::Mix mix{.gain = voice.volume, .pitch = voice.pitch};
    const AudioSource* source = voice.source;
    if (source) {
        mix.gain *= source->volume;
        mix.pitch *= source->pitch;
        mix.loops = source->loop && !voice.isOneShot;
        if (const Node* ear = source->is3D ? FindListener() : nullptr) {
            // The offset is turned into the listener's own axes, so the output needs no listener
            // position.
            mix.position = glm::inverse(ear->GetRotation()) * (source->GetNode().GetPosition() - ear->GetPosition());
            mix.fullVolumeDistance = source->fullVolumeDistance;
        }
    }
    const std::string_view channel = source && source->channel ? source->channel->GetAssetName().c_str() : "Sfx";
    // The clamp comes before the channel gains, so a channel above 0 decibels can still amplify.
    // "Master" is not applied to itself. Volume 0.5 on a channel at -20 decibels, with "Master" at
    // 0, gives 0.5 * 0.1 * 1 = 0.05.
    mix.gain = Math::Clamp01(mix.gain) * GetGain(channel) * (channel == "Master" ? 1 : GetGain("Master"));
    mix.pitch = std::max(mix.pitch, LowestPitch);
    return mix;
}

// The listener added last wins; without any, the main camera serves, and null leaves a 3D sound
// unplaced.
const Node* Audio::FindListener() const {
    if (!_listeners.empty())
        return &_listeners.back()->GetNode();
    const Ref<Camera> camera = Camera::GetMain();
    return camera ? &camera->GetNode() : nullptr;
}

float Audio::GetGain(std::string_view channel) const {
    const float level = GetLevel(channel);
    // The formula alone would give 0.0001 at -80 decibels; an exact 0 keeps `Advance` from
    // starting a track.
    return level <= SilentLevel ? 0 : std::pow(10.0f, level / 20);
}

} // namespace Engine
