#pragma once

#include "backend/library/session/AccessToken.h"
#include "backend/library/session/PlayerProfile.h"

namespace Halyx {

/// The library's own parameters as the backend has set them: strings, numbers and flags by key.
using RemoteConfiguration = std::map<std::string, Json>;

/// The answer to a session request. It is read whole before any of it is used, so a bad one changes nothing.
struct SessionGrant {
    AccessToken accessToken;
    std::string refreshToken;
    std::uint64_t sessionId = 0;
    std::optional<PlayerProfile> player;
    std::int64_t timeSeconds = 0;
    std::string timeSignature;
    bool isDebugLoggingEnabled = false;
    RemoteConfiguration configuration;

    /// Throws `CodecError`.
    static SessionGrant Parse(std::string_view text);
};

} // namespace Halyx
