/*
 * Splits access to a session into two layers: the callback operations mirror the library, and the
 * task operations cover the same starts and queries for code that uses `co_await`. A session
 * begins by registering, logging in or restoring, and tokens, player and account are then read
 * from the same object. Because the second interface extends the first, one reference serves both
 * styles.
 */
#pragma once

#include "backend/library/session/Session.h"
#include "backend/session/adapters/IPlayerAdapter.h"

namespace VornGames::Framework::VornHalyx {

using Halyx::Session;

/// The starts and queries of a session as tasks, which fail with `HalyxException<Session::ErrorCode>`.
class IAsyncSessionAdapter {
public:
    virtual ~IAsyncSessionAdapter() = default;

    virtual Task<std::string> FindPlayerAsync(const NetworkCredentials& credentials) = 0;
    virtual Task<Session::OtherPlayers> FindPlayersAsync(Session::IdType type, const std::vector<std::string>& ids) = 0;
    virtual Task<> LoginAsync(const NetworkCredentials& credentials) = 0;
    virtual Task<> RegisterPlayerAsync() = 0;
    // Restores from what the session itself has to go by; the overload below takes the refresh
    // token from the caller instead.
    virtual Task<> RestoreAsync() = 0;
    virtual Task<> RestoreAsync(const std::string& refreshToken) = 0;
    virtual Task<Halyx::AccessToken> UpdateAccessTokenAsync() = 0;
};

/// The client library's `Session` as the framework sees it. The library's services are made from `GetAdaptee`.
class ISessionAdapter : public IAsyncSessionAdapter {
public:
    virtual bool IsAlive() const = 0;
    // Refers to data inside the session, so copy what has to outlast it.
    virtual const Halyx::RemoteConfiguration& GetRemoteConfig() const = 0;

    // Nothing is returned here, so a caller learns the outcome only from the callbacks.
    // `RegisterPlayerAsync` wraps this call for code that would rather await it.
    virtual void RegisterPlayer(Session::NewSessionSuccessCallback onSuccess, Session::FailureCallback onFailure) = 0;
    virtual void Login(const NetworkCredentials& credentials, Session::NewSessionSuccessCallback onSuccess,
                       Session::FailureCallback onFailure) = 0;
    virtual void Restore(Session::NewSessionSuccessCallback onSuccess, Session::FailureCallback onFailure) = 0;
    virtual void Restore(const std::string& refreshToken, Session::NewSessionSuccessCallback onSuccess,
                         Session::FailureCallback onFailure) = 0;
    virtual void SetAttachRequestedCallback(Session::AttachRequestedCallback callback) = 0;
    virtual void Attach(std::string_view payload) = 0;

    virtual std::string GetEncodedAppEnv() const = 0;
    virtual std::uint64_t GetSessionId() const = 0;
    virtual Halyx::AccessToken GetAccessToken() const = 0;
    virtual std::string GetAccessTokenString() const = 0;
    virtual std::string GetRefreshToken() const = 0;
    virtual std::vector<std::string> GetRequestHeaders() const = 0;
    virtual void UpdateAccessToken(Session::UpdateAccessTokenCallback onSuccess,
                                   Session::FailureCallback onFailure) = 0;

    // The caller owns the returned adapter, but not the player behind it.
    virtual std::unique_ptr<IPlayerAdapter> GetCurrentPlayer() const = 0;
    virtual std::string GetAccountId() const = 0;
    virtual void FindPlayers(Session::IdType type, const std::vector<std::string>& ids,
                             Session::FindPlayersSuccessCallback onSuccess, Session::FailureCallback onFailure) = 0;
    virtual void FindPlayer(const NetworkCredentials& credentials, Session::FindPlayerSuccessCallback onSuccess,
                            Session::FailureCallback onFailure) = 0;

    virtual void SetProfileField(const std::string& field, const Json& value) = 0;
    virtual void SetProfileFields(const Json& fields) = 0;
    virtual void ClearProfileFields() = 0;
    virtual std::string GetProfileFieldsAsJsonString() const = 0;

    // Also a reference into the session, with the same limit on its lifetime as the remote
    // configuration.
    virtual const Halyx::IdentitySessionParameters& GetParams() const = 0;
    virtual std::int64_t GetTime() const = 0;
    virtual std::string GetEnvironment(const Halyx::IdentitySessionParameters& parameters) const = 0;
    virtual Session::FailureDetails GetFailureDetails() const = 0;
    // Gives access without handing over ownership. A service built on it is tied to this one
    // session and has to be made again when the session is replaced.
    virtual Ref<Session> GetAdaptee() const = 0;
};

} // namespace VornGames::Framework::VornHalyx
