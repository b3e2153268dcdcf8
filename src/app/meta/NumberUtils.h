#pragma once

#include "app/Prelude.h"

namespace App::NumberUtils {

/// Thousands and millions always have one decimal: "999", "1.0K", "1000.0K", "2.5M".
std::string FormatNumber(int number);
/// They have one only where it is not 0: "999", "1K", "2.5M".
std::string FormatNumber(float number);

/// Which of the four ends of a `Remap` the value may not pass.
struct Clamps {
    bool in1Clamped = false;
    bool in2Clamped = false;
    bool out1Clamped = false;
    bool out2Clamped = false;
};

inline constexpr Clamps ClampAll{true, true, true, true};

/// From the range `in1`..`in2` to `out1`..`out2`. The clamps take each first end for the lower one.
float Remap(float val, float in1, float in2, float out1, float out2, Clamps clamps = {});

} // namespace App::NumberUtils
