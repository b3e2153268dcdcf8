#pragma once

#include "core/Prelude.h"

namespace Kto::Toolbox {

/// A range to draw from. Authored by its fields, as [0.5, 2], or as one number for both ends.
struct MinMaxFloat {
    float Min = 0;
    float Max = 0;

    float Clamp(float value) const { return value < Min ? Min : std::min(value, Max); }
    /// At random, with both ends included.
    float GetValue(Random& random = Random::Shared()) const { return random.Range(Min, Max); }

    void Read(const Reader& reader);
    Json Write() const;
    bool operator==(const MinMaxFloat&) const = default;

    DESCRIBE(MinMaxFloat, (), Min, Max)
};

/// A range of whole numbers. Authored by its fields or, with both ends included, as [1, 3] or one number.
struct MinMaxInt {
    int Min = 0;
    int Max = 0;
    bool InclusiveMax = false;

    static constexpr MinMaxInt Exactly(int value) { return {value, value, true}; }

    int Clamp(int value) const { return value < Min ? Min : std::min(value, Max); }
    /// At random; `Min` when the range is empty.
    int GetValue(Random& random = Random::Shared()) const { return random.Range(Min, InclusiveMax ? Max + 1 : Max); }

    /// "5", or "1-3" for a range, however its end is counted.
    std::string ToDisplayString() const { return Min == Max ? std::to_string(Min) : fmt::format("{}-{}", Min, Max); }

    void Read(const Reader& reader);
    Json Write() const;
    bool operator==(const MinMaxInt&) const = default;

    DESCRIBE(MinMaxInt, (), Min, Max, InclusiveMax)
};

} // namespace Kto::Toolbox
