#pragma once

#include "backend/IHalyxHandlerProvider.h"
#include "backend/session/ISessionProvider.h"
#include "backend/session/adapters/SessionAdapterFactory.h"
#include "backend/sign_in/ServerRequestHandler.h"
#include "framework/common/ExpBackoff.h"
#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework::VornHalyx {

enum class CloudProgress { NotFound, Error, Cancel, Remote, Local };

/// Owns the backend session and logs the player in: as the stored player if there is one, else as a new one.
///
/// A login that fails does not fail the loading step. It is tried again in the background, ever less often, and never
/// gives up a stored identity, whatever the server says.
class HalyxSessionService : public Object,
                            public ISessionProvider,
                            public ISessionInitializer,
                            public IVornFrameworkDisposable {
public:
    HalyxSessionService(Ref<VornFrameworkSettings> settings, Owned<Common::ExpBackoff> backoff,
                        Ref<SessionAdapterFactory> sessionAdapterFactory, Ref<IHalyxHandlerProvider> halyxHandler,
                        Ref<SignIn::ServerRequestHandler> serverRequestHandler);

    Task<> InitAsync() override;
    void Dispose() override;

    bool IsReady() const override { return _isReady; }
    Ref<ISessionAdapter> Get() const override;
    Task<Ref<ISessionAdapter>> GetAsync() override;
    Task<> RetryLogin(bool force = false, bool forceFetchAssets = false) override;
    std::string GetHalyxAccountId() const override;
    bool IsPlayerBanned() const override { return _bannedUntil.has_value(); }
    UtcTime GetBannedUntil() const override;
    bool HasInternetReachability() const override;

    bool IsAnyNetworkConnected() const;
    bool IsNetworkConnected(NetworkProvider provider) const;
    Task<> RemoveNetwork(NetworkProvider provider);
    /// Looks for a player who has linked that network. If there is one, `onConflict` has to say whose progress counts.
    Task<CloudProgress> CheckForExistingProgress(NetworkCredentials credentials,
                                                 Callback<TaskSource<CloudProgress>> onConflict);

protected:
    void OnMade() override;

private:
    Task<> DoLogin();
    /// Nothing once logged in.
    Task<std::optional<Session::ErrorCode>> TryStartSession(bool isRestorable);
    Task<> StartSession(bool isRestorable);
    void OnLoggedIn();
    void OnLoginFailed(bool wasRestore, Session::ErrorCode code);
    void StopRetrying();

    Ref<VornFrameworkSettings> _vornFrameworkSettings;
    Owned<Common::ExpBackoff> _backoffCall;
    Ref<SessionAdapterFactory> _sessionAdapterFactory;
    Ref<IHalyxHandlerProvider> _halyxHandler;
    Ref<SignIn::ServerRequestHandler> _serverRequestHandler;

    Owned<ISessionAdapter> _session;
    /// Ends the login of the current session.
    CancellationSource _tokenSource;
    bool _isReady = false;
    bool _isRetryScheduled = false;
    std::optional<UtcTime> _bannedUntil;
};

} // namespace VornGames::Framework::VornHalyx
