#include "backend/library/session/Session.h"

#include "backend/library/core/Application.h"
#include "backend/library/core/Registry.h"
#include "backend/library/core/Security.h"
#include "backend/library/session/Environment.h"
#include "backend/library/session/ServerTime.h"
#include "engine/platform/storage/Preferences.h"

namespace Halyx {
namespace {

using enum SessionErrorCode;

constexpr Logger Out{"Session"};

std::string LoadRefreshToken() {
    const std::string token = Registry::Get("session", "refreshToken");
    return token.empty() && Application::IsInCompatibilityMode()
               ? Registry::Get("IdentitySession", "CurrentPlayerRefreshToken")
               : token;
}

SessionGrant ParseFirstGrant(std::string_view text) {
    SessionGrant grant = SessionGrant::Parse(text);
    if (!grant.player)
        throw CodecError("Player is missing in response");
    return grant;
}

Task<> ReportRefresh(Task<> refresh, Ref<Session> session, Session::UpdateAccessTokenCallback onSuccess,
                     Session::FailureCallback onFailure) {
    const bool endedAtOnce = refresh.IsDone();
    std::optional<SessionErrorCode> failure;
    try {
        co_await refresh;
    } catch (const SessionRefreshException& error) {
        failure = error.ErrorCode;
    } catch (const std::exception&) {
        failure = ErrorOtherReason;
    }
    if (endedAtOnce)
        co_await Wait::NextFrame();
    if (failure || !session)
        onFailure(failure.value_or(ErrorOtherReason));
    else
        onSuccess(session->GetAccessToken());
}

} // namespace

/// What sets the three ways to start apart.
struct Session::Opening {
    const char* endpoint;
    const char* refusedLine;
    const char* failedLine;
    ErrorCode whenUnreadable;
};

std::int64_t Session::GetTime() {
    return GetTimeMillis() / 1000;
}

std::int64_t Session::GetTimeMillis() {
    return System<ServerTime>().GetMillis();
}

bool Session::HasRestorableSession() {
    return !LoadRefreshToken().empty();
}

Session::ErrorCode Session::ErrorFromStatus(int status) {
    switch (status) {
    case 400: return ErrorInvalidParameters;
    case 401:
    case 403: return ErrorNotAvailable;
    case 404: return ErrorPlayerNotFound;
    case 410: return ErrorPlayerDeleted;
    case 460: return ErrorBanned;
    default: return ErrorOtherReason;
    }
}

std::string Session::GetEnvironment(const IdentitySessionParameters& parameters) {
    return Environment::EncodeAll(parameters);
}

Session::Session(IdentitySessionParameters parameters, Owned<IHttpClient> httpClient)
    : AsyncService(std::move(httpClient)), _parameters(std::move(parameters)) {}

void Session::OnMade() {
    _session = this;
    Application::Initialize();
    _encodedAppEnv = Environment::EncodeApp(_parameters);
}

void Session::OnDispose() {
    _player.Reset();
    _accessToken = {};
    _refreshToken.clear();
    OnInitialized.Clear();
    EndRefresh(std::make_exception_ptr(SessionRefreshException("Session was disposed", ErrorOtherReason)));
}

Ref<Player> Session::GetCurrentPlayer() const {
    ThrowIfDisposed();
    return _player;
}

void Session::ApplyRequestHeaders(const std::function<void(const std::string&, const std::string&)>& add) const {
    if (!_accessToken.Token.empty())
        add(AccessTokenHeader, _accessToken.Token);
    add(AppEnvHeader, _encodedAppEnv);
}

std::vector<std::string> Session::GetRequestHeaders() const {
    std::vector<std::string> lines;
    ApplyRequestHeaders(
        [&](const std::string& name, const std::string& value) { lines.push_back(name + ": " + value); });
    return lines;
}

void Session::SetProfileField(const std::string& field, Json value) {
    _profileFields[field] = std::move(value);
}

void Session::SetProfileFields(const Json& fields) {
    for (const auto& field : fields.items())
        SetProfileField(field.key(), field.value());
}

// Starting

void Session::RegisterPlayer(NewSessionSuccessCallback onSuccess, FailureCallback onFailure) {
    Start({"sessions/register", "RegisterPlayer() failed with {}", "RegisterPlayer() error: {}", ErrorOtherReason},
          Json::object(), std::move(onSuccess), std::move(onFailure));
}

void Session::Login(const NetworkCredentials& credentials, NewSessionSuccessCallback onSuccess,
                    FailureCallback onFailure) {
    Start({"sessions/login", "Unable to login. Error: ({})", "Login() error: {}", ErrorOtherReason},
          {{"network", credentials.ToWire()}}, std::move(onSuccess), std::move(onFailure));
}

void Session::Restore(NewSessionSuccessCallback onSuccess, FailureCallback onFailure) {
    Restore(LoadRefreshToken(), std::move(onSuccess), std::move(onFailure));
}

void Session::Restore(const std::string& refreshToken, NewSessionSuccessCallback onSuccess, FailureCallback onFailure) {
    ThrowIfDisposed();
    if (refreshToken.empty() && _status == InitStatus::NotInitialized) {
        Out.Warning("Unable to restore player: refresh token is null or empty");
        return PostEvent([onFailure = Require(onFailure, "onFailure")] { onFailure(ErrorOtherReason); });
    }
    Start({"sessions/refresh", "Refresh() failed: {}", "Refresh failed: {}", ErrorInvalidParameters},
          {{"refreshToken", refreshToken}}, std::move(onSuccess), std::move(onFailure));
}

void Session::Attach(std::string_view payload) {
    ThrowIfDisposed();
    if (!_onAttachRequested)
        throw std::logic_error("Call SetAttachRequestedCallback() before Attach()!");
    try {
        if (IsInitialized())
            StoreAccessToken(SessionGrant::Parse(payload).accessToken);
        else
            Initialize(ParseFirstGrant(payload));
    } catch (const CodecError& error) {
        _status = InitStatus::NotInitialized;
        throw std::invalid_argument(fmt::format("Failed to Attach() the given payload: {}", error.what()));
    }
    EndRefresh(nullptr);
}

void Session::Start(const Opening& opening, const Json& proof, NewSessionSuccessCallback onSuccess,
                    FailureCallback onFailure) {
    ThrowIfDisposed();
    Require(onSuccess, "onSuccess");
    Require(onFailure, "onFailure");
    if (_status != InitStatus::NotInitialized)
        return PostEvent([onFailure] { onFailure(ErrorSessionAlreadyInitialized); });

    const auto onResponse = [=, this](const HttpResponse& response) {
        _status = InitStatus::NotInitialized;
        if (const auto failure = FinishStart(opening, response, WireJson::Text(proof, "refreshToken")))
            onFailure(*failure);
        else
            onSuccess();
    };
    const auto onNoResponse = [=, this](const std::string& reason) {
        _status = InitStatus::NotInitialized;
        Out.Warning(fmt::runtime(opening.failedLine), reason);
        onFailure(ErrorNetworkFailure);
    };
    Send(HttpMethod::Post, BuildSignedRequest(opening.endpoint, proof), onResponse, onNoResponse, Access::Public);
    _status = InitStatus::InProgress;
}

std::optional<Session::ErrorCode> Session::FinishStart(const Opening& opening, const HttpResponse& response,
                                                       const std::string& usedToken) {
    if (response.StatusCode != 200) {
        const ErrorCode code = NoteRefusal(response);
        Out.Warning(fmt::runtime(opening.refusedLine), EnumName(code));
        return code;
    }
    try {
        SessionGrant grant = ParseFirstGrant(response.Body);
        if (grant.refreshToken.empty())
            grant.refreshToken = usedToken;
        Initialize(grant);
        return std::nullopt;
    } catch (const std::exception& error) {
        Out.Warning(fmt::runtime(opening.failedLine), error.what());
        return opening.whenUnreadable;
    }
}

HttpRequest Session::BuildSignedRequest(std::string endpoint, const Json& proof) const {
    const std::string environment = GetEnvironment(_parameters);
    Json body{{"env", environment}, {"signature", Security::GetSignature(_parameters.ClientSecret, environment)}};
    body.update(proof);
    body["includeSdkConfiguration"] = true;
    return NewRequest("session", "1", std::move(endpoint)).SetBody(body).Build();
}

void Session::Initialize(const SessionGrant& grant) {
    _sessionId = grant.sessionId;
    _player = Make<Player>(this, grant.player.value());
    Renew(grant);
    _status = InitStatus::Initialized;
    std::exchange(OnInitialized, {}).Raise();
}

void Session::Renew(const SessionGrant& grant) {
    if (!grant.refreshToken.empty())
        StoreRefreshToken(grant.refreshToken);
    if (Security::IsValidSignature(grant.timeSignature, _parameters.ClientSecret, std::to_string(grant.timeSeconds)))
        System<ServerTime>().Set(grant.timeSeconds);
    RemoteConfig = grant.configuration;
    _isDebugLoggingEnabled = grant.isDebugLoggingEnabled;
    StoreAccessToken(grant.accessToken);
}

void Session::StoreAccessToken(const AccessToken& token) {
    _accessToken = token;
    OnAccessTokenUpdated.Raise(token.Token);
}

void Session::StoreRefreshToken(const std::string& token) {
    _refreshToken = token;
    if (token == Registry::Get("session", "refreshToken"))
        return;
    Registry::Set("session", "refreshToken", token);
    System<Preferences>().Flush(); // it is the player's only way back to their account
}

Session::ErrorCode Session::NoteRefusal(const HttpResponse& response) {
    _failureDetails = FailureDetails::Parse(ErrorFromStatus(response.StatusCode), response.Body);
    return _failureDetails.ErrorCode;
}

// Renewing the access token

Task<> Session::UpdateAccessTokenAsync(std::optional<HttpClientSettings> settings, CancellationToken token) {
    ThrowIfDisposed();
    if (_refreshToken.empty() && !_onAttachRequested) {
        const std::string message = "Unable to update access token: Session hasn't been properly initialized yet!";
        Out.Error("{}", message);
        throw SessionRefreshException(message, ErrorOtherReason);
    }
    if (const std::exception_ptr error = co_await JoinRefresh(settings).WithCancellation(token))
        std::rethrow_exception(error);
}

void Session::UpdateAccessToken(UpdateAccessTokenCallback onSuccess, FailureCallback onFailure) {
    Require(onSuccess, "onSuccess");
    Require(onFailure, "onFailure");
    ReportRefresh(UpdateAccessTokenAsync(), this, std::move(onSuccess), std::move(onFailure)).Forget();
}

Task<std::exception_ptr> Session::JoinRefresh(std::optional<HttpClientSettings> settings) {
    if (_refresh)
        return _refresh->GetTask();
    const auto outcome = _refresh.emplace().GetTask();
    if (_refreshToken.empty())
        _onAttachRequested();
    else
        RunRefresh(settings).Forget();
    return outcome;
}

Task<> Session::RunRefresh(std::optional<HttpClientSettings> settings) {
    Out.Info("Updating access token");
    std::exception_ptr failure;
    try {
        const HttpRequest request = BuildSignedRequest("sessions/refresh", {{"refreshToken", _refreshToken}});
        ApplyRefresh(co_await SendPublicRequestAsync(HttpMethod::Post, request, settings));
    } catch (const OperationCancelled&) {
        co_return; // by `Dispose`, which tells those who wait
    } catch (const SessionRefreshException& error) {
        InvalidateAccessToken();
        Out.Warning("DoRefreshAccessToken() error: {}", EnumName(error.ErrorCode));
        failure = std::current_exception();
    } catch (const std::exception& error) {
        Out.Warning("Refresh() failed: {}", error.what());
        Out.Warning("DoRefreshAccessToken() error: {}", EnumName(ErrorNetworkFailure));
        failure = std::make_exception_ptr(SessionRefreshNetworkErrorException());
    }
    EndRefresh(failure);
}

void Session::ApplyRefresh(const HttpResponse& response) {
    if (response.StatusCode != 200) {
        const ErrorCode code = NoteRefusal(response);
        Out.Warning("Refresh() failed: {}", EnumName(code));
        throw SessionRefreshException("Failed to update access token", code);
    }
    try {
        Renew(SessionGrant::Parse(response.Body));
    } catch (const CodecError& error) {
        Out.Warning("Malformed response: {}", error.what());
        throw SessionRefreshException("Malformed response", ErrorOtherReason);
    }
}

void Session::EndRefresh(std::exception_ptr error) {
    if (const std::optional<Refresh> ended = std::exchange(_refresh, std::nullopt))
        ended->Complete(std::move(error));
}

// Other players

void Session::FindPlayers(IdType type, const std::vector<std::string>& ids, FindPlayersSuccessCallback onSuccess,
                          FailureCallback onFailure) {
    constexpr std::array IdTypeNames{"ID", "FACEBOOK_ID", "GAMECENTER_ID", "DUMMY_ID"};
    const auto read = [onSuccess = Require(onSuccess, "onSuccess")](const Json& answer) {
        OtherPlayers players;
        for (const Json& each : WireJson::Elements(answer, "players")) {
            const PlayerProfile profile = PlayerProfile::FromWire(each);
            players[profile.PlayerId] = {profile.PlayerId, profile.Data.Public, profile.Networks};
        }
        onSuccess(players);
    };
    Query("players/query", {{"type", IdTypeNames.at(static_cast<std::size_t>(type))}, {"values", ids}},
          "FindPlayers() failed with error", read, std::move(onFailure));
}

void Session::FindPlayer(const NetworkCredentials& credentials, FindPlayerSuccessCallback onSuccess,
                         FailureCallback onFailure) {
    const auto read = [onSuccess = Require(onSuccess, "onSuccess")](const Json& answer) {
        onSuccess(WireJson::Text(answer, "playerId"));
    };
    Query("networks/check", credentials.ToWire(), "FindPlayer failed with error", read, std::move(onFailure));
}

void Session::Query(std::string endpoint, const Json& body, std::string_view failureLine,
                    std::function<void(const Json&)> read, FailureCallback onFailure) {
    const auto fail = [failureLine, onFailure = Require(onFailure, "onFailure")](ErrorCode code,
                                                                                 const std::string& reason) {
        Out.Warning("{}: {}", failureLine, reason);
        onFailure(code);
    };
    const auto onResponse = [=](const HttpResponse& response) {
        if (response.StatusCode != 200)
            return fail(ErrorFromStatus(response.StatusCode), std::to_string(response.StatusCode));
        try {
            read(WireJson::ParseObject(response.Body));
        } catch (const CodecError& error) {
            fail(ErrorOtherReason, error.what());
        }
    };
    HttpPost(GetSession(), NewRequest("session", "1", std::move(endpoint)).SetBody(body).Build(), onResponse,
             std::bind_front(fail, ErrorNetworkFailure));
}

} // namespace Halyx
