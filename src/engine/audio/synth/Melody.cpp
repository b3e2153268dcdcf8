/*
 * Parses a melody's text into notes on a grid of steps. Each word except a bar line takes one
 * step, and the original text is kept for writing back.
 */
#include "engine/audio/synth/Melody.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <sstream>

namespace Engine {
namespace {

/// Reads "A4", "F#3" or "Bb5".
std::optional<float> ToHertz(std::string_view name) {
    // A letter's index is its distance from C in semitones, with blanks for the black keys: C is
    // 0, A is 9.
    constexpr std::string_view Octave = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '8')
        return std::nullopt;
    const std::size_t letter = Octave.find(name.front());
    const int shift = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    if (letter == std::string_view::npos || (name.size() == 3 && shift == 0))
        return std::nullopt;
    // C4 gives 0 + 0 + 0 - 9 = -9, about 261.6 Hz; Bb5 gives 12 + 11 - 1 - 9 = 13, about 932.3 Hz.
    const int aboveA4 = (name.back() - '4') * 12 + static_cast<int>(letter) + shift - 9;
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

} // namespace

void Melody::Read(const Reader& reader) {
    _text = reader.AsText();
    _notes.clear();
    _stepCount = 0;

    std::istringstream words(_text);
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        if (word == "-") {
            // Lengthens the notes that end right here, so a whole chord grows together, and after
            // a rest nothing does. In "C4 - -" the note goes from 1 step to 2, then 3.
            for (Note& note : _notes)
                note.steps += note.step + note.steps == _stepCount ? 1 : 0;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                const std::optional<float> hertz = name == "x" ? 0 : ToHertz(name);
                if (!hertz)
                    reader.Fail(fmt::format("'{}' is not a note", name));
                _notes.push_back({.step = _stepCount, .hertz = *hertz});
            }
        }
        ++_stepCount;
    }
}

} // namespace Engine
