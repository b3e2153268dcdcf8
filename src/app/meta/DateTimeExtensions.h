/*
 * Converts between Unix seconds and `UtcTime`, checking the range on the way in.
 */
#pragma once

#include "app/Prelude.h"

namespace App::DateTimeExtensions {

/// Drops the fraction of a second. Throws `std::out_of_range` outside the years 1 to 9999.
inline UtcTime FromUnixTimestamp(double unixTimestamp) {
    constexpr double Earliest = -62'135'596'800;
    constexpr double Latest = 253'402'300'799;
    const double seconds = std::trunc(unixTimestamp);
    // NaN needs its own test, as it compares false with both bounds. The check must come before
    // the cast, which is undefined for a double that does not fit.
    if (std::isnan(seconds) || seconds < Earliest || seconds > Latest)
        throw std::out_of_range{fmt::format("{} seconds since the epoch is not a date", unixTimestamp)};
    return UtcTime{std::chrono::seconds{static_cast<std::int64_t>(seconds)}};
}

inline std::int64_t ToUnixTimestamp(UtcTime time) {
    // Cuts towards zero: half a second before the epoch gives 0, not -1.
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace App::DateTimeExtensions
