#pragma once

#include "backend/library/session/NetworkCredentials.h"

namespace Halyx {

/// What a player has told the backend about themselves.
struct PlayerData {
    Json Public = Json::object();
    Json Private = Json::object();
    /// "male", "female" or empty.
    std::string Gender;
    std::string Birthday;

    Json ToWire() const;
};

/// A player as the backend describes them.
struct PlayerProfile {
    std::string PlayerId;
    std::string CustomerId;
    bool IsMigrated = false;
    NetworkIds Networks;
    PlayerData Data;
    UtcTime Created;

    /// Throws `CodecError`, also for an id that could not safely name a folder, which is what it goes on to do.
    static PlayerProfile FromWire(const Json& player);
};

/// What anyone may know of a player.
struct OtherPlayer {
    std::string PlayerId;
    Json PublicData;
    NetworkIds Networks;
};

} // namespace Halyx
