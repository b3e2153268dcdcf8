/*
 * Takes a server time of zero as not known yet, using the device's Unix time instead, and cuts
 * past times to zero.
 */
#include "content/liveops/LiveEventClock.h"

#include "backend/library/session/Session.h"

namespace Content::LiveOps {

std::int64_t GetLiveEventTime() {
    const std::int64_t server = Halyx::Session::GetTime();
    return server != 0 ? server : Clock::GetUnixTime();
}

std::chrono::seconds GetTimeUntil(std::int64_t unixSeconds) {
    return std::chrono::seconds{std::max<std::int64_t>(0, unixSeconds - GetLiveEventTime())};
}

} // namespace Content::LiveOps
