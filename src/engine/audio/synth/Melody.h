#pragma once

#include "engine/data/Reader.h"

#include <string>
#include <vector>

namespace Engine {

/// Notes on a grid of equal steps, written as in "C4 E4 - . C4+G4 | x": a note, a note held for one more step, a rest,
/// a chord, a bar line (which takes no time), and a hit at the layer's own pitch.
class Melody {
public:
    struct Note {
        int step = 0;
        int steps = 1;
        /// Zero for a hit.
        float hertz = 0;
    };

    void Read(const Reader& reader);
    Json Write() const { return _text; }

    const std::vector<Note>& GetNotes() const { return _notes; }
    int GetStepCount() const { return _stepCount; }

private:
    std::string _text = "x";
    std::vector<Note> _notes{Note{}};
    int _stepCount = 1;
};

} // namespace Engine
