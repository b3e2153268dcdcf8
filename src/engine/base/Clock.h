#pragma once

#include <chrono>

namespace Engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The only source of real and calendar time, so that tests and playtests can replace it. Safe to read from any
/// thread. For the time that passes in the game, see `Time`.
namespace Clock {

/// Seconds since the program started. Never runs backwards.
double GetRealTime();
UtcTime GetUtcNow();
/// Whole seconds since the epoch.
std::int64_t GetUnixTime();
/// What to add to UTC for the player's wall clock at that moment; on the virtual clock, the offset that was set for it.
std::chrono::seconds GetLocalOffset(UtcTime at);

/// From now on time stands at `start`, with a real time of zero, and moves only by `Advance`. Its wall clock is UTC.
void UseVirtual(UtcTime start);
/// Puts the virtual clock's wall clock that far ahead of UTC, for all time, as a fixed time zone.
void SetVirtualLocalOffset(std::chrono::seconds offset);
void UseSystem();
bool IsVirtual();
/// Moves every clock forward, virtual or not.
void Advance(double seconds);

} // namespace Clock
} // namespace Engine
