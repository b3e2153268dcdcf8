/*
 * Shortens numbers to text with K or M, and maps values between ranges. Both `FormatNumber`
 * overloads print values below 1000 whole and leave the rest to `Abbreviate`, differing there in
 * whether a zero decimal stays.
 */
#include "app/meta/NumberUtils.h"

namespace App::NumberUtils {
namespace {

constexpr double Thousand = 1e3;
constexpr double Million = 1e6;

/// Halves round up.
std::string Abbreviate(double number, bool keepsZeroDecimal) {
    const bool isMillions = number >= Million;
    // Counting in tenths lets integer division and remainder give the whole part and the decimal:
    // 2,460,000 becomes 25, printed as "2.5M".
    const long long tenths = std::llround(number * 10 / (isMillions ? Million : Thousand));
    const std::string decimal = keepsZeroDecimal || tenths % 10 != 0 ? fmt::format(".{}", tenths % 10) : "";
    return fmt::format("{}{}{}", tenths / 10, decimal, isMillions ? 'M' : 'K');
}

} // namespace

std::string FormatNumber(int number) {
    // Negative numbers take the first branch too, so -5000 stays "-5000".
    return number < Thousand ? std::to_string(number) : Abbreviate(number, true);
}

std::string FormatNumber(float number) {
    return number < Thousand ? std::to_string(std::llround(number)) : Abbreviate(number, false);
}

float Remap(float val, float in1, float in2, float out1, float out2, Clamps clamps) {
    if (clamps.in1Clamped)
        val = std::max(val, in1);
    if (clamps.in2Clamped)
        val = std::min(val, in2);
    // `in1` and `in2` must differ. Taking 5 from 0..10 to 100..200 gives 100 * 5 / 10 + 100 = 150.
    float result = (out2 - out1) * (val - in1) / (in2 - in1) + out1;
    if (clamps.out1Clamped)
        result = std::max(result, out1);
    if (clamps.out2Clamped)
        result = std::min(result, out2);
    return result;
}

} // namespace App::NumberUtils
