/*
 * Answers real, UTC and local time either from the system or from values held here, as `isVirtual`
 * decides. `advanced` is added to real and UTC time in both modes, and switching modes sets it
 * back to zero. The state is atomic, so readers take no lock.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <ctime>

namespace Engine::Clock {
namespace {

using namespace std::chrono;

const steady_clock::time_point programStart = steady_clock::now();
std::atomic<bool> isVirtual = false;
std::atomic<UtcTime> virtualStart;
std::atomic<nanoseconds> advanced;
std::atomic<seconds> virtualLocalOffset;

} // namespace

double GetRealTime() {
    const nanoseconds passed = isVirtual ? nanoseconds{} : steady_clock::now() - programStart;
    return duration<double>(passed + advanced.load()).count();
}

UtcTime GetUtcNow() {
    const UtcTime base = isVirtual ? virtualStart.load() : floor<milliseconds>(system_clock::now());
    // Steps add up in nanoseconds before this floor, so two advances of 0.0005 seconds together
    // move UTC by 1 ms.
    return base + floor<milliseconds>(advanced.load());
}

std::int64_t GetUnixTime() {
    return floor<seconds>(GetUtcNow()).time_since_epoch().count();
}

seconds GetLocalOffset(UtcTime at) {
    if (isVirtual)
        return virtualLocalOffset;
    const std::time_t time = floor<seconds>(at).time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return seconds{local.tm_gmtoff};
}

void UseVirtual(UtcTime start) {
    virtualStart = start;
    advanced = nanoseconds{};
    virtualLocalOffset = seconds{};
    // Set last, so that a reader who sees the clock turn virtual also finds the new start.
    isVirtual = true;
}

void SetVirtualLocalOffset(seconds offset) {
    virtualLocalOffset = offset;
}

void UseSystem() {
    advanced = nanoseconds{};
    isVirtual = false;
}

bool IsVirtual() {
    return isVirtual;
}

void Advance(double seconds) {
    advanced = advanced.load() + round<nanoseconds>(duration<double>(seconds));
}

} // namespace Engine::Clock
