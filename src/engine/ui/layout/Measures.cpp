/*
 * Reads lengths, alignments and edges from template values. Words are tried first, and what
 * matches none is read as numbers.
 */
#include "engine/ui/layout/Measures.h"

#include "engine/data/Codec.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {

// The y fraction grows upwards, so the top is 1.
const std::pair<const char*, Vec2> NamedPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

} // namespace

void Length::Read(const Reader& reader) {
    if (reader.GetJson() == "auto")
        *this = Auto();
    else if (reader.GetJson() == "fill")
        *this = Fill();
    else
        *this = Fixed(Engine::Read<float>(reader));
}

void Alignment::Read(const Reader& reader) {
    const auto named = std::ranges::find_if(NamedPoints, [&](auto& point) { return reader.GetJson() == point.first; });
    fraction = named != std::end(NamedPoints) ? named->second : Engine::Read<Vec2>(reader);
}

void Edges::Read(const Reader& reader) {
    // A lone number becomes a list of one, so that both spellings share the switch below.
    const auto n = reader.GetJson().is_number() ? std::vector{Engine::Read<float>(reader)}
                                                : Engine::Read<std::vector<float>>(reader);
    // The order is left, top, right, bottom. Two numbers such as 8 and 4 give 8 on the left and
    // right, and 4 at the top and bottom.
    switch (n.size()) {
    case 1: *this = {n[0], n[0], n[0], n[0]}; break;
    case 2: *this = {n[0], n[1], n[0], n[1]}; break;
    case 4: *this = {n[0], n[1], n[2], n[3]}; break;
    default: reader.Fail("expected one, two or four numbers");
    }
}

} // namespace Engine
