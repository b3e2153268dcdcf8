/*
 * Renders a recipe to 16-bit mono samples. Synthesize makes a Tone for each note of each round of
 * each layer, and every Tone adds itself to one shared float mix at its start time. A Tone retunes
 * its oscillators and filters once per block, then runs each sample through oscillator, drive and
 * filters before applying the loudness. Echo, loop folding and scaling to the peak then work on
 * the whole mix, in that order. All state lives in local objects, so it can run on a background
 * thread.
 */
#include "engine/audio/synth/Synthesizer.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <span>

namespace Engine {
namespace {

constexpr float SampleTime = 1.0f / SampleRate;
constexpr float Turn = 2 * Math::Pi;
/// Pitch, loudness and filters are worked out once for this many samples.
constexpr std::size_t BlockSize = 16;

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

/// Falls from 1 to about a twentieth in `decay` seconds, and stays at 1 if that is zero.
float Decayed(float time, float decay) {
    return decay > 0 ? std::exp(-3 * time / decay) : 1;
}

/// Rounds off a wave's jump at phase zero, which would otherwise fold back as a harsh whistle.
float SoftenJump(float phase, float increment) {
    if (phase < increment)
        return -(1 - phase / increment) * (1 - phase / increment);
    if (phase > 1 - increment)
        return (1 + (phase - 1) / increment) * (1 + (phase - 1) / increment);
    return 0;
}

float Wrapped(float phase) {
    return phase - std::floor(phase);
}

float Oscillate(Waveform wave, float phase, float increment, Random& noise) {
    switch (wave) {
    case Waveform::Sine: return std::sin(phase * Turn);
    // The quarter turn makes it start at 0 and rise, as the sine does: 0, 1, 0, -1 at phases 0,
    // 0.25, 0.5, 0.75.
    case Waveform::Triangle: return 1 - 4 * std::abs(Wrapped(phase + 0.25f) - 0.5f);
    case Waveform::Square:
        // A square jumps twice a turn, up at 0 and down at 0.5, so the second correction is
        // shifted by half a turn and subtracted.
        return (phase < 0.5f ? 1.0f : -1.0f) + SoftenJump(phase, increment) -
               SoftenJump(Wrapped(phase + 0.5f), increment);
    case Waveform::Saw: return 2 * phase - 1 - SoftenJump(phase, increment);
    case Waveform::Noise: return noise.Value() * 2 - 1;
    }
    return 0;
}

/// A state-variable filter, which stays stable however fast its cut-off moves.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    // Changes the coefficients only and leaves the filter's memory alone, so it can be called in
    // mid-sound. It has to come before the first Split. The resonance must not be zero.
    void Tune(float hertz, float resonance) {
        _gain = std::tan(Math::Pi * std::clamp(hertz, 20.0f, 20000.0f) * SampleTime);
        _damping = 1 / resonance;
    }

    // Advances the filter by one sample, so call it once for each. _band and _low carry its memory
    // to the next call.
    Bands Split(float input) {
        const float high = (input - (_damping + _gain) * _band - _low) / (1 + _gain * (_gain + _damping));
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        _band = band + _gain * high;
        _low = low + _gain * band;
        // The band is scaled by the damping so that it passes its centre frequency at level 1;
        // more resonance then narrows it without making it louder.
        return {low, band * _damping, high};
    }

private:
    float _gain = 0;
    float _damping = 1;
    float _band = 0;
    float _low = 0;
};

/// One note of a layer as it sounds.
class Tone {
public:
    // A hit has 0 hertz and takes the layer's own pitch. Detune becomes a factor on frequency:
    // 1200 cents is 2. The layer and the noise are held by reference and have to outlive the tone.
    Tone(const SoundLayer& layer, const Melody::Note& note, Random& noise)
        : _layer(layer),
          _noise(noise),
          _hertz(note.hertz > 0 ? note.hertz : layer.pitch),
          _held(layer.GetLengthOf(note)),
          _detuning(std::exp2(layer.detune / 1200)) {}

    // The span begins at the note's start and is cut to the note's length, or to what is left of
    // the mix if rounding made that shorter.
    void AddTo(std::span<float> mix) {
        mix = mix.first(std::min(mix.size(), ToSamples(_held + _layer.release)));
        // Starting from silence means that even a layer without attack ramps up over its first
        // block instead of clicking.
        float loudness = 0;
        for (std::size_t done = 0; done < mix.size(); done += BlockSize) {
            const std::span<float> block = mix.subspan(done, std::min(BlockSize, mix.size() - done));
            Tune(static_cast<float>(done) * SampleTime);
            // The target is the loudness at the block's end, reached in equal steps, so blocks
            // join without a jump: from 0 to 0.8 over 16 samples, each adds 0.05.
            const float target = GetLoudness(static_cast<float>(done + block.size()) * SampleTime);
            const float slope = (target - loudness) / static_cast<float>(block.size());
            for (float& sample : block)
                sample += Shape(NextSample()) * (loudness += slope);
        }
    }

private:
    static float Wobble(const SoundLayer::Wobble& wobble, float time) {
        return wobble.depth * std::sin(wobble.rate * time * Turn);
    }

    float GetProgress(float time) const { return time / (_held + _layer.release); }

    float GetLoudness(float time) const {
        const float rise = _layer.attack > 0 ? std::min(time / _layer.attack, 1.0f) : 1;
        // The fall starts when the attack is over. With a sustain of 0.4, the level is about 0.4 +
        // 0.6 * 0.05 = 0.43 after `decay` seconds. Without a decay it stays at 1, whatever the
        // sustain.
        const float fall = std::lerp(_layer.sustain, 1.0f, Decayed(std::max(time - _layer.attack, 0.0f), _layer.decay));
        const float fade = 1 - Math::InverseLerp(_held, _held + _layer.release, time);
        const float swell = _layer.swell ? _layer.swell->Evaluate(GetProgress(time)) : 1;
        return _layer.volume * rise * fall * fade * swell * (1 + Wobble(_layer.tremolo, time));
    }

    void Tune(float time) {
        const float progress = GetProgress(time);
        const float semitones = (_layer.sweep ? _layer.sweep->Evaluate(progress) : 0) + Wobble(_layer.vibrato, time);
        // In turns per sample, capped below the half turn above which a pitch would fold back
        // down.
        _increment = std::min(_hertz * std::exp2(semitones / 12) * SampleTime, 0.45f);
        // The depth is in radians, and the division turns it into turns, the unit of the phases.
        _modulation = _layer.fm.depth * Decayed(time, _layer.fm.decay) / Turn;
        if (_layer.lowPass)
            _lowPass.Tune(_layer.lowPass->Evaluate(progress), _layer.resonance);
        if (_layer.highPass)
            _highPass.Tune(_layer.highPass->Evaluate(progress), _layer.resonance);
        if (_layer.bandPass)
            _bandPass.Tune(_layer.bandPass->Evaluate(progress), _layer.resonance);
    }

    float NextSample() {
        float bend = 0;
        if (_modulation != 0) {
            bend = _modulation * std::sin(_modulatorPhase * Turn);
            _modulatorPhase = Wrapped(_modulatorPhase + _increment * _layer.fm.ratio);
        }
        const auto advance = [&](float& phase, float increment) {
            // The bend moves only the point where the wave is read. The phase itself advances
            // evenly, so the bending does not add up to a drift in pitch. The sum can be negative,
            // hence the wrapping.
            const float value = Oscillate(_layer.wave, Wrapped(phase + bend), increment, _noise);
            phase = Wrapped(phase + increment);
            return value;
        };
        const float first = advance(_phase, _increment);
        // Halving the sum keeps two oscillators within the range of one.
        return _layer.detune == 0 ? first : (first + advance(_detunedPhase, _increment * _detuning)) / 2;
    }

    // Drive comes first so that the filters also shape the overtones it adds. The loudness is
    // applied afterwards, so a note is distorted equally while it fades. A sample of 0.5 with a
    // drive of 3 becomes tanh(2), about 0.96.
    float Shape(float sample) {
        if (_layer.drive > 0)
            sample = std::tanh(sample * (1 + _layer.drive));
        if (_layer.lowPass)
            sample = _lowPass.Split(sample).low;
        if (_layer.highPass)
            sample = _highPass.Split(sample).high;
        if (_layer.bandPass)
            sample = _bandPass.Split(sample).band;
        return sample;
    }

    const SoundLayer& _layer;
    Random& _noise;
    float _hertz;
    float _held;
    float _detuning;
    float _increment = 0;
    float _modulation = 0;
    float _phase = 0;
    float _detunedPhase = 0;
    float _modulatorPhase = 0;
    Filter _lowPass;
    Filter _highPass;
    Filter _bandPass;
};

// Going forwards in place, each sample read already contains its own echoes, so one pass makes all
// the repeats. With a delay of 100 samples and a feedback of 0.5, a 1 at sample 0 leaves 0.5 at
// 100 and 0.25 at 200.
void AddEcho(std::vector<float>& mix, const SoundRecipe::Echo& echo) {
    const std::size_t delay = ToSamples(echo.delay);
    for (std::size_t i = delay; delay > 0 && i < mix.size(); ++i)
        mix[i] += mix[i - delay] * echo.feedback;
}

// The length must be above zero. With a length of 1000, sample 2100 is added to sample 100. A mix
// shorter than the loop is filled up with silence.
void FoldIntoLoop(std::vector<float>& mix, std::size_t length) {
    for (std::size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

std::vector<std::int16_t> Quantize(const std::vector<float>& mix, float volume) {
    // The tiny floor avoids a division by zero when the mix is silent.
    float peak = 1e-6f;
    for (float sample : mix)
        peak = std::max(peak, std::abs(sample));
    // The loudest sample lands at `volume` of full scale: 0.7 gives 22936. A volume of at most 1
    // keeps every sample within 16 bits.
    const float scale = volume * INT16_MAX / peak;
    std::vector<std::int16_t> samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [&](float sample) { return static_cast<std::int16_t>(sample * scale); });
    return samples;
}

} // namespace

std::vector<std::int16_t> Synthesize(const SoundRecipe& recipe) {
    // Start and length are rounded separately and can together be one sample longer than the
    // rounded total: 10.5 and 10.5 give 11 + 11, against 21. The extra sample makes room for that.
    std::vector<float> mix(ToSamples(recipe.GetRingingLength()) + 1);
    // The seed is fixed, so a sound that was forgotten sounds the same when it is made again. All
    // tones draw from this one generator in turn, so the order of layers and notes affects the
    // noise.
    Random noise(1);
    for (const SoundLayer& layer : recipe.layers) {
        for (int round = 0; round < layer.repeat; ++round) {
            for (const Melody::Note& note : layer.notes.GetNotes())
                Tone(layer, note, noise).AddTo(std::span(mix).subspan(ToSamples(layer.GetStartOf(note, round))));
        }
    }
    // The echo comes before the folding, so that its tail is carried round to the loop's start as
    // well.
    AddEcho(mix, recipe.echo);
    if (const std::size_t loop = ToSamples(recipe.loopLength); loop > 0)
        FoldIntoLoop(mix, loop);
    return Quantize(mix, recipe.volume);
}

} // namespace Engine
