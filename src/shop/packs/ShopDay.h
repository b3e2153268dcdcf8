#pragma once

#include <cstdint>

namespace Shop {

/// The number of a UTC day as the shop keeps it in the preferences: days since 30 December 1899, so that a stored
/// value of 0 lies before every day.
constexpr int GetUtcDayNumber(std::int64_t unixSeconds) {
    constexpr std::int64_t DaysBeforeEpoch = 25'569;
    constexpr std::int64_t SecondsPerDay = 86'400;
    const std::int64_t days = unixSeconds >= 0 ? unixSeconds / SecondsPerDay : (unixSeconds - SecondsPerDay + 1) / SecondsPerDay;
    return static_cast<int>(DaysBeforeEpoch + days);
}

} // namespace Shop
