/*
 * Renders sound recipes to 16-bit samples and measures them instead of comparing them with stored
 * audio. Render turns JSON into samples, Between cuts out a stretch given in seconds, and GetHertz
 * and GetPeak reduce it to a pitch and a loudness. The stretches tend to begin a little after a
 * note does, so that its onset does not disturb the measurement.
 */
#include "engine/audio/synth/Synthesizer.h"

#include "engine/audio/Sound.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Samples = std::vector<std::int16_t>;
using SynthesizerTest = Testing::EngineTest;

Samples Render(std::string_view recipe) {
    return Synthesize(FromAuthoredJson<SoundRecipe>(ParseJson(recipe)));
}

std::span<const std::int16_t> Between(const Samples& samples, double from, double to) {
    return {samples.begin() + std::lround(from * SampleRate), samples.begin() + std::lround(to * SampleRate)};
}

// Counts upward crossings of zero, one for each period, and divides by the duration. One crossing
// more or less shifts the result by 1 / duration: 1 Hz over a second but 5 Hz over 0.2 seconds,
// hence the differing tolerances. The stretch must not be empty.
double GetHertz(std::span<const std::int16_t> samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<double>(rises) * SampleRate / static_cast<double>(samples.size());
}

double GetPeak(std::span<const std::int16_t> samples) {
    // Negating promotes to int, so even -32768 does not overflow; it gives slightly more than 1.
    return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)) / 32767.0;
}

TEST_F(SynthesizerTest, PlaysNotesHoldsRestsAndHitsInTimeAndInTune) {
    for (const char* wave : {"sine", "triangle", "square", "saw"}) {
        SCOPED_TRACE(wave);
        // Each symbol lasts 0.5 seconds and the bar line none: A4 is held from 0 to 1, a rest
        // follows to 1.5, C#5 to 2, and the hit at the layer's own pitch to 2.5. The second round
        // puts its hit at 4.5 to 5. Doubled braces are how fmt writes a single one.
        const Samples tune = Render(fmt::format(
            R"({{"layers": [{{"wave": "{}", "notes": "A4 - . | C#5 x", "step": 0.5, "pitch": 200, "repeat": 2}}]}})",
            wave));
        EXPECT_NEAR(GetHertz(Between(tune, 0, 1)), 440, 3);
        EXPECT_EQ(GetPeak(Between(tune, 1.05, 1.45)), 0);
        EXPECT_NEAR(GetHertz(Between(tune, 1.5, 2)), 554, 5);
        EXPECT_NEAR(GetHertz(Between(tune, 4.6, 5)), 200, 5);
        EXPECT_NEAR(GetPeak(tune), 0.7, 0.01);
    }
}

TEST_F(SynthesizerTest, SweepsFiltersAndEchoes) {
    // The sweep is a curve in semitones: 12 of them are an octave, so 400 Hz has become 800 by 0.4
    // seconds.
    const Samples swept = Render(R"({"layers": [{"pitch": 400, "length": 1, "sweep": "0 0, 0.4 12, 1 12"}]})");
    EXPECT_NEAR(GetHertz(Between(swept, 0.5, 1)), 800, 5);

    // A2 is 110 Hz and A7 3520 Hz, so each filter must pass one note and all but remove the other.
    const Samples low = Render(R"({"layers": [{"notes": "A2 A7", "step": 0.5, "lowPass": 300}]})");
    EXPECT_LT(GetPeak(Between(low, 0.6, 1)), GetPeak(Between(low, 0.1, 0.5)) / 50);
    const Samples high = Render(R"({"layers": [{"notes": "A2 A7", "step": 0.5, "highPass": 2000}]})");
    EXPECT_LT(GetPeak(Between(high, 0.1, 0.5)), GetPeak(Between(high, 0.6, 1)) / 50);

    const Samples echoed = Render(R"({"volume": 1, "echo": {"delay": 0.2, "feedback": 0.5}, "layers": [{}]})");
    // The second echo arrives after 2 * 0.2 seconds with a strength of 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(GetPeak(Between(echoed, 0.4, 0.6)), 0.25, 0.01);
}

TEST_F(SynthesizerTest, ALoopCarriesItsTailRoundToItsStart) {
    // The layer runs from 0.9 to 1.2, so its last 0.2 seconds wrap round to the start and the
    // length stays exactly one second.
    const Samples loop = Render(R"({"loopLength": 1, "layers": [{"start": 0.9, "length": 0.3}]})");
    EXPECT_EQ(loop.size(), SampleRate);
    EXPECT_NEAR(GetHertz(Between(loop, 0, 0.2)), 440, 10);
    EXPECT_EQ(GetPeak(Between(loop, 0.3, 0.8)), 0);
}

TEST_F(SynthesizerTest, RefusesFaultyRecipes) {
    // A feedback of 1 would repeat the echo without ever fading, and a tune of rests alone has
    // nothing to play.
    for (const char* recipe : {R"({})", R"({"layers": [{"notes": "H4"}]})", R"({"layers": [{"notes": ". ."}]})",
                               R"({"layers": [{"start": -1}]})", R"({"layers": [{"length": 1e9}]})",
                               R"({"echo": {"delay": 1, "feedback": 1}, "layers": [{}]})"})
        EXPECT_THROW(Render(recipe), DataError) << recipe;
}

TEST_F(SynthesizerTest, TheInterfaceSoundsStartAndEndWithoutAClick) {
    for (const char* name : {"ui/click", "ui/open", "ui/close", "ui/toggle", "ui/error", "ui/coin", "ui/reward"}) {
        const Samples samples = Synthesize(Assets::Get<Sound>(name).GetRecipe());
        // A sound that jumps straight from or to silence is heard as a click, so both ends must
        // stay below 2% of full scale.
        EXPECT_LT(GetPeak(std::span(samples).first(2)), 0.02) << name;
        EXPECT_LT(GetPeak(std::span(samples).last(8)), 0.02) << name;
    }
}

} // namespace
} // namespace Engine
