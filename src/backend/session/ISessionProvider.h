#pragma once

#include "backend/session/adapters/ISessionAdapter.h"

namespace VornGames::Framework::VornHalyx {

/// The player's session with the backend. A restart replaces it, so ask for it when it is needed.
class ISessionProvider {
public:
    virtual ~ISessionProvider() = default;

    /// Whether the player is logged in.
    virtual bool IsReady() const = 0;
    /// Throws `std::logic_error` unless `IsReady`, which fails a loading step so that it is tried again.
    virtual Ref<ISessionAdapter> Get() const = 0;
    /// Absent unless `IsReady`.
    Ref<ISessionAdapter> TryGet() const { return IsReady() ? Get() : nullptr; }
    /// Tries to log in first if need be. The session that it gives may still not be logged in.
    virtual Task<Ref<ISessionAdapter>> GetAsync() = 0;
    /// Logs in now, unless that is done or under way. `force` disregards an earlier login.
    virtual Task<> RetryLogin(bool force = false, bool forceFetchAssets = false) = 0;

    /// That of the last login, also in an earlier run; empty before the very first.
    virtual std::string GetHalyxAccountId() const = 0;
    virtual bool IsPlayerBanned() const = 0;
    /// The smallest time when there is no ban, the largest for one without end.
    virtual UtcTime GetBannedUntil() const = 0;
    virtual bool HasInternetReachability() const = 0;
};

} // namespace VornGames::Framework::VornHalyx
