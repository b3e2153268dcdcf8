#pragma once

#include "engine/base/Clock.h"

#include <algorithm>
#include <string>

namespace Halyx {

/// What proves, for a while, who is asking.
struct AccessToken {
    std::string Token;
    std::int64_t Expiry = 0; ///< seconds since the epoch, on the device's clock

    bool IsExpired() const { return Engine::Clock::GetUnixTime() > Expiry; }
};

} // namespace Halyx
