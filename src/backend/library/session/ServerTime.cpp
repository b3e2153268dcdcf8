#include "backend/library/session/ServerTime.h"

#include "engine/base/Clock.h"

namespace Halyx {
namespace {

std::int64_t GetMillisSinceStart() {
    return std::llround(Clock::GetRealTime() * 1000);
}

} // namespace

void ServerTime::Set(std::int64_t unixSeconds) {
    _millisAtStart = unixSeconds * 1000 - GetMillisSinceStart();
}

std::int64_t ServerTime::GetMillis() const {
    return _millisAtStart ? *_millisAtStart + GetMillisSinceStart() : 0;
}

} // namespace Halyx
