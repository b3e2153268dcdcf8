/*
 * Checks a recipe as it is read and works out when its notes start, how long they last and when
 * the whole sound has died away. The synthesizer sizes its buffer and places its notes with the
 * same functions, so the two have to agree.
 */
#include "engine/audio/synth/SoundRecipe.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float LongestSound = 120;
constexpr float FaintestEcho = 0.01f;

} // namespace

void SoundLayer::OnRead(const Reader& reader) const {
    if (std::min({start, length, attack, decay, release, fm.decay}) < 0)
        reader.Fail("a time cannot be negative");
    if (step <= 0 || pitch <= 0 || resonance <= 0 || repeat <= 0)
        reader.Fail("step, pitch, resonance and repeat have to be above zero");
    if (notes.GetNotes().empty())
        reader.Fail("a layer needs a note");
}

// With start 0.5, step 0.1 and 8 steps, the note at step 3 begins in round 1 at 0.5 + 0.1 * (8 +
// 3) = 1.6 seconds.
float SoundLayer::GetStartOf(const Melody::Note& note, int round) const {
    return start + step * (static_cast<float>(round) * static_cast<float>(notes.GetStepCount()) +
                           static_cast<float>(note.step));
}

float SoundLayer::GetLengthOf(const Melody::Note& note) const {
    return length > 0 ? length : step * static_cast<float>(note.steps);
}

int SoundRecipe::Echo::GetAudibleRepeats() const {
    return delay > 0 && feedback > 0 ? static_cast<int>(std::ceil(std::log(FaintestEcho) / std::log(feedback))) : 0;
}

void SoundRecipe::OnRead(const Reader& reader) const {
    if (layers.empty())
        reader.Fail("a sound needs a layer");
    if (volume <= 0 || volume > 1)
        reader.Fail("the volume has to be above 0 and at most 1");
    // Checked before the length, whose logarithm of the feedback would be zero at 1.
    if (echo.feedback < 0 || echo.feedback > 0.9f)
        reader.Fail("an echo's feedback has to be between 0 and 0.9");
    if (std::max(loopLength, GetRingingLength()) > LongestSound)
        reader.Fail("a sound cannot be longer than two minutes");
}

float SoundRecipe::GetRingingLength() const {
    float end = 0;
    for (const SoundLayer& layer : layers) {
        // Looking at the last round is enough, as earlier rounds of the same note end sooner.
        for (const Melody::Note& note : layer.notes.GetNotes())
            end = std::max(end, layer.GetStartOf(note, layer.repeat - 1) + layer.GetLengthOf(note) + layer.release);
    }
    return end + echo.delay * static_cast<float>(echo.GetAudibleRepeats());
}

} // namespace Engine
