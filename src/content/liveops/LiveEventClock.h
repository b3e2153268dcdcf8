#pragma once

#include "engine/Prelude.h"

#include <chrono>

namespace Content::LiveOps {

/// Now, for a live event's countdown: the server's time, or the device's until the server's is known. Read at every
/// tick rather than counted down, so that a device that slept or a clock that moved ends an event as it wakes.
std::int64_t GetLiveEventTime();

/// Whole seconds from now until then, never below zero. The calendar's rules keep both times far from overflowing.
std::chrono::seconds GetTimeUntil(std::int64_t unixSeconds);

} // namespace Content::LiveOps
