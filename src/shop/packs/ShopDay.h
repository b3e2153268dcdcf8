#pragma once

#include "engine/Prelude.h"

namespace Shop::ShopDay {

/// The shop's days are whole days of the OLE date in UTC: days since 30 December 1899. Per-day limits store the day
/// of their last claim, and a stored day below today's means available again.
int FromUnixSeconds(std::int64_t unixSeconds);

/// Today by server time; nothing until the backend has told it, so that no limit resets on a device's clock.
std::optional<int> GetToday();

/// 1 January 2099: a claim that stores it is not available again in any time that matters.
inline constexpr int ClaimedForever = 72686;

} // namespace Shop::ShopDay
