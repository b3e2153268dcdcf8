#pragma once

// What a sound is made from. docs/sound.md explains the fields with examples. Times are in seconds, and curves run
// over the length of one note, from 0 to 1.

#include "engine/animation/Curve.h"
#include "engine/audio/synth/Melody.h"
#include "engine/data/Describe.h"

#include <optional>
#include <vector>

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
DESCRIBE_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise)

/// One instrument of a sound, and what it plays.
struct SoundLayer {
    struct Wobble {
        float rate = 0;
        float depth = 0;

        DESCRIBE(Wobble, (), rate, depth)
    };

    /// A second oscillator that bends the first one's phase, for bells and metal.
    struct Modulator {
        float ratio = 1;
        float depth = 0;
        float decay = 0;

        DESCRIBE(Modulator, (), ratio, depth, decay)
    };

    Waveform wave = Waveform::Sine;
    float volume = 1;

    float pitch = 440;
    /// In semitones, as is the vibrato's depth.
    std::optional<Curve> sweep;
    Wobble vibrato;
    /// In cents; adds a second oscillator that far off.
    float detune = 0;
    Modulator fm;

    float start = 0;
    Melody notes;
    float step = 0.1f;
    int repeat = 1;
    /// How long each note is held; as many steps as it is written, when zero.
    float length = 0;

    float attack = 0.002f;
    /// The time in which a note falls most of the way to `sustain`; never, when zero.
    float decay = 0;
    float sustain = 0;
    float release = 0.03f;
    std::optional<Curve> swell;
    Wobble tremolo;

    /// Cut-off frequencies in hertz.
    std::optional<Curve> lowPass;
    std::optional<Curve> highPass;
    std::optional<Curve> bandPass;
    float resonance = 0.7f;
    float drive = 0;

    void OnRead(const Reader& reader) const;

    float GetStartOf(const Melody::Note& note, int round) const;
    /// Without the release.
    float GetLengthOf(const Melody::Note& note) const;

    DESCRIBE(SoundLayer, (), wave, volume, pitch, sweep, vibrato, detune, fm, start, notes, step, repeat, length,
             attack, decay, sustain, release, swell, tremolo, lowPass, highPass, bandPass, resonance, drive)
};

struct SoundRecipe {
    struct Echo {
        float delay = 0;
        /// The loudness of each repeat against the one before.
        float feedback = 0.3f;

        int GetAudibleRepeats() const;

        DESCRIBE(Echo, (), delay, feedback)
    };

    std::vector<SoundLayer> layers;
    /// The finished sound is scaled to peak at this.
    float volume = 0.7f;
    Echo echo;
    /// When above zero the sound is exactly this long, and what rings on past the end is heard at the start.
    float loopLength = 0;

    void OnRead(const Reader& reader) const;

    float GetLength() const { return loopLength > 0 ? loopLength : GetRingingLength(); }
    /// Until the last release and echo have died away.
    float GetRingingLength() const;

    DESCRIBE(SoundRecipe, (), layers, volume, echo, loopLength)
};

} // namespace Engine
