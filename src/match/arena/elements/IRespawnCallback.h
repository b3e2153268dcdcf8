#pragma once

namespace Game {

/// A part of an arena element that is set up again between rallies.
class IRespawnCallback {
public:
    virtual ~IRespawnCallback() = default;

    /// Once for each agent that is put back, so several times in a row.
    virtual void OnRespawn() = 0;
};

} // namespace Game
