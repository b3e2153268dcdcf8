/*
 * Logs the player in and hands out the resulting session adapter. DoLogin restores or registers
 * through TryStartSession; success goes to OnLoggedIn, which marks the service ready, and a
 * session error goes to OnLoginFailed, which schedules another attempt through the backoff. The
 * flags for a login in progress and a logged-in player live in the handler, while _isReady guards
 * access to _session. OnMade has to run before the first login, because it gives the backoff its
 * callback.
 */
#include "backend/session/HalyxSessionService.h"

#include "backend/HalyxException.h"
#include "backend/session/LocalUser.h"
#include "engine/base/ScopeExit.h"
#include "engine/net/Reachability.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornHalyx {
namespace {

namespace VornLog = Common::VornLog;
using SessionError = HalyxException<Session::ErrorCode>;

constexpr std::string_view TAG = "HalyxSessionService";

} // namespace

HalyxSessionService::HalyxSessionService(Ref<VornFrameworkSettings> settings, Owned<Common::ExpBackoff> backoff,
                                         Ref<SessionAdapterFactory> sessionAdapterFactory,
                                         Ref<IHalyxHandlerProvider> halyxHandler,
                                         Ref<SignIn::ServerRequestHandler> serverRequestHandler)
    : _vornFrameworkSettings(std::move(settings)),
      _backoffCall(std::move(backoff)),
      _sessionAdapterFactory(std::move(sessionAdapterFactory)),
      _halyxHandler(std::move(halyxHandler)),
      _serverRequestHandler(std::move(serverRequestHandler)) {}

void HalyxSessionService::OnMade() {
    const auto retry = [this] {
        // Cleared before the login, so that OnLoginFailed can schedule the next attempt if this
        // one fails too.
        _isRetryScheduled = false;
        DoLogin().Forget();
    };
    _backoffCall->Init(retry, {}, std::string(TAG));
}

Task<> HalyxSessionService::InitAsync() {
    // Drops the old adapter and any pending retry, so the login starts with a new session.
    Dispose();
    co_await DoLogin();
}

void HalyxSessionService::Dispose() {
    _isReady = false;
    // Renewed as well as cancelled, so that the next login gets a token that is still live. The
    // ban time is not reset here; only a successful login clears it.
    _tokenSource.CancelAndRenew();
    _session.Reset();
    StopRetrying();
    _halyxHandler->SetIsLoggedIn(false);
}

Ref<ISessionAdapter> HalyxSessionService::Get() const {
    if (!_isReady)
        throw std::logic_error("The player is not logged in yet");
    return _session;
}

Task<Ref<ISessionAdapter>> HalyxSessionService::GetAsync() {
    if (_halyxHandler->IsLoginInProgress()) {
        // Replacing the session now would end the loading step that waits for this login.
        co_await Wait::While([this] { return _halyxHandler->IsLoginInProgress(); });
    } else if (!_isReady) {
        VornLog::LogError(TAG, "Halyx session is null. Creating new instance!");
        co_await InitAsync();
    }
    // Unlike Get, this does not test _isReady. A login that ended in a session error completes
    // normally and leaves its adapter in place, so having one does not prove that the player is
    // logged in.
    co_return _session.GetRef();
}

Task<> HalyxSessionService::RetryLogin(bool force, bool forceFetchAssets) {
    // Only the handler's flag falls; _session and _isReady stay. StartSession then finds the
    // session initialized and returns at once, and OnLoggedIn runs again. A login already in
    // progress takes precedence over both parameters.
    if (force)
        _halyxHandler->SetIsLoggedIn(false);
    const bool isLoggedIn = _halyxHandler->IsSessionLoggedIn();
    if (_halyxHandler->IsLoginInProgress() || (isLoggedIn && !forceFetchAssets))
        return Task<>::Completed();
    VornLog::Log(TAG, isLoggedIn ? "RetryLogin - already logged in - fetching assets retry" : "RetryLogin");
    return DoLogin();
}

std::string HalyxSessionService::GetHalyxAccountId() const {
    // Before login this falls back on the id held by LocalUser, where OnLoggedIn records it.
    return _isReady ? _session->GetAccountId() : LocalUser::GetHalyxAccountId();
}

UtcTime HalyxSessionService::GetBannedUntil() const {
    if (!_bannedUntil)
        VornLog::LogWarning(TAG, "Player is not banned!");
    return _bannedUntil.value_or(UtcTime::min());
}

bool HalyxSessionService::HasInternetReachability() const {
    return System<Reachability>().IsReachable();
}

Task<> HalyxSessionService::DoLogin() {
    VornLog::Log(TAG, "Starting Halyx DoLogin");
    if (_halyxHandler->IsLoginInProgress()) {
        VornLog::Log(TAG, "Trying to DoLogin multiple times! Abort!");
        co_return;
    }
    // No co_await lies between the check and this line, so a second login on the same thread
    // cannot slip in between.
    _halyxHandler->SetIsLoginInProgress(true);
    // Runs on every way out, exceptions included; a flag left set would block all later logins and
    // keep GetAsync waiting. The lambda holds the handler itself, so it does not need the service.
    const ScopeExit endLogin([handler = _halyxHandler] {
        if (handler)
            handler->SetIsLoginInProgress(false);
    });

    bool isRestorable = Session::HasRestorableSession();
    VornLog::Log(TAG, "Has restorable session: {}", isRestorable ? "True" : "False");
    std::optional<Session::ErrorCode> failure = co_await TryStartSession(isRestorable);
    // A server that no longer knows the stored player (its database lost, say) would refuse them for good. Asked
    // again at once, so that one stray answer costs nobody their account, and refused again, the player goes on as a
    // new one, with the progress kept on this device.
    const auto isUnknown = [&] { return isRestorable && failure == Session::ErrorCode::ErrorPlayerNotFound; };
    if (isUnknown())
        failure = co_await TryStartSession(true);
    // The lambda reads failure by reference, so this judges the second answer. For a lost player
    // the sequence is restore, restore, register; if the registration succeeds, failure is empty
    // and no retry is scheduled.
    if (isUnknown()) {
        VornLog::LogWarning(TAG, "The server does not know the stored player; registering a new one");
        isRestorable = false;
        failure = co_await TryStartSession(false);
    }
    if (failure)
        OnLoginFailed(isRestorable, *failure);
}

Task<std::optional<Session::ErrorCode>> HalyxSessionService::TryStartSession(bool isRestorable) {
    try {
        // Only a SessionError becomes a return value. Any other exception leaves DoLogin without
        // passing OnLoginFailed, so it schedules no retry.
        co_await StartSession(isRestorable).WithCancellation(_tokenSource.GetToken());
    } catch (const SessionError& error) {
        co_return error.ErrorCode;
    }
    VornLog::Log(TAG, "Halyx.Session successfully initialized. {}",
                 isRestorable ? "Player restored" : "Player registered.");
    OnLoggedIn();
    co_return std::nullopt;
}

Task<> HalyxSessionService::StartSession(bool isRestorable) {
    // The adapter is kept between attempts, so a second restore or a registration after it uses
    // the same one until Dispose drops it.
    if (!_session)
        _session = _sessionAdapterFactory->Create(*_vornFrameworkSettings);
    // A forced login meets a session that has started already, and cannot start twice.
    if (_session->GetAdaptee()->IsInitialized())
        return Task<>::Completed();
    return isRestorable ? _session->RestoreAsync() : _session->RegisterPlayerAsync();
}

void HalyxSessionService::OnLoggedIn() {
    // A retry still waiting in the backoff would otherwise start another login after this one.
    StopRetrying();
    if (std::exchange(_bannedUntil, std::nullopt))
        VornLog::Log(TAG, "Player ban removed.");
    LocalUser::RecordLogin(_session->GetAccountId(), _session->GetCurrentPlayer()->GetCustomerId());
    // Set before the handler's flag, so that code which sees the player as logged in can already
    // call Get.
    _isReady = true;
    _halyxHandler->SetIsLoggedIn(true);
    VornLog::Log(TAG, "Session logged in. AccountId: {}", _session->GetAccountId());
}

void HalyxSessionService::OnLoginFailed(bool wasRestore, Session::ErrorCode code) {
    // A ban does not end the retries: the schedule below still applies, and a later login that
    // succeeds clears the ban time.
    if (code == Session::ErrorCode::ErrorBanned) {
        _bannedUntil = _session->GetFailureDetails().BannedUntil;
        VornLog::LogWarning(TAG, "Player Banned!");
    }
    if (wasRestore)
        VornLog::Log(TAG, "Failed to initialize Session, restore failed: {}", EnumName(code));
    else
        VornLog::Log(TAG, "Failed to init Session, unable to register player: {}", EnumName(code));
    // One schedule only, however often `RetryLogin` fails in between.
    if (!std::exchange(_isRetryScheduled, true))
        _backoffCall->Restart().Forget();
}

void HalyxSessionService::StopRetrying() {
    _backoffCall->Stop();
    _isRetryScheduled = false;
}

bool HalyxSessionService::IsAnyNetworkConnected() const {
    // Testing _isReady first keeps _session from being used before a login has set it.
    return _isReady && !_session->GetCurrentPlayer()->GetNetworks().empty();
}

bool HalyxSessionService::IsNetworkConnected(NetworkProvider provider) const {
    return _isReady && _session->GetCurrentPlayer()->GetNetworks().contains(provider);
}

Task<> HalyxSessionService::RemoveNetwork(NetworkProvider provider) {
    VornLog::Log(TAG, "Removing network: {}", EnumName(provider));
    try {
        co_await CallAsync(
            [&](auto... callbacks) { Get()->GetCurrentPlayer()->RemoveNetwork(provider, callbacks...); });
        VornLog::Log(TAG, "Removed network {}", EnumName(provider));
    } catch (const HalyxException<Player::ErrorCode>& error) {
        // Network failures are not logged, other player errors are. Either way the task completes
        // normally, so the caller cannot tell from it whether the network was removed.
        if (error.ErrorCode != Player::ErrorCode::ErrorNetworkFailure)
            VornLog::LogError(TAG, "Failed to remove network {}", error.what());
    }
}

// Looks up the player that the credentials belong to, then checks that their public progress can
// be fetched, and only then lets onConflict decide. A failed lookup or fetch gives Error, and an
// unknown player gives NotFound.
Task<CloudProgress> HalyxSessionService::CheckForExistingProgress(NetworkCredentials credentials,
                                                                  Callback<TaskSource<CloudProgress>> onConflict) {
    VornLog::LogWarning(TAG, "Check: {} {}", EnumName(credentials.Provider), credentials.GetNetworkName());
    VornLog::Log(TAG, "Staring m_session.FindPlayer {}", EnumName(credentials.Provider));
    std::string playerId;
    try {
        // Called before login, Get throws std::logic_error, which this handler does not catch, so
        // it reaches the caller.
        playerId = co_await Get()->FindPlayerAsync(credentials);
    } catch (const SessionError& error) {
        VornLog::LogError(TAG, "Error while searching for player: {}", error.what());
        co_return CloudProgress::Error;
    }
    if (playerId.empty()) {
        VornLog::Log(TAG, "FindPlayer no player found");
        co_return CloudProgress::NotFound;
    }

    const auto progress = co_await _serverRequestHandler->Run(SignIn::RequestPublicPlayerProgress(playerId),
                                                              SignIn::RequestType::Optional);
    if (progress.ErrorCode != SignIn::GameRequestError::NoError) {
        VornLog::Log(TAG, "Error retrieving player progress! {}", EnumName(progress.ErrorCode));
        co_return CloudProgress::Error;
    }
    VornLog::LogWarning(TAG, "Player found: {}", playerId);
    const auto ask = [&] {
        const TaskSource<CloudProgress> choice;
        // Whoever receives the source has to complete it: the value set there becomes this
        // method's result, and until then the await below does not return.
        onConflict(choice);
        return choice.GetTask();
    };
    co_return co_await ask();
}

} // namespace VornGames::Framework::VornHalyx
