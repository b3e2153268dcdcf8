/*
 * Reads a range either from an object with its fields or through the engine's own range type, and
 * writes it back by its fields.
 */
#include "core/toolbox/values/MinMax.h"

namespace Kto::Toolbox {

void MinMaxFloat::Read(const Reader& reader) {
    if (reader.Unpack().is_object())
        return ReadFields(reader, *this);
    const auto [min, max] = Engine::Read<FloatRange>(reader);
    *this = {min, max};
}

Json MinMaxFloat::Write() const {
    return WriteFields(*this);
}

void MinMaxInt::Read(const Reader& reader) {
    if (reader.Unpack().is_object())
        return ReadFields(reader, *this);
    // The short form sets `InclusiveMax`: [1, 3] becomes {1, 3, true}, and `GetValue` then asks
    // for `Range(1, 4)`.
    const auto [min, max] = Engine::Read<IntRange>(reader);
    *this = {min, max, true};
}

Json MinMaxInt::Write() const {
    return WriteFields(*this);
}

} // namespace Kto::Toolbox
