#pragma once

#include "backend/library/session/Player.h"
#include "backend/library/session/SessionErrors.h"
#include "backend/library/session/SessionGrant.h"

namespace Halyx {

/// One player's identity with the backend: starts it, holds its tokens and renews them. It is also where the game
/// reads server time.
///
/// A session starts once, by registering, logging in, restoring or attaching; after a failure it may try again.
/// Another identity needs another session.
class Session : public AsyncService {
public:
    using ErrorCode = SessionErrorCode;
    using FailureDetails = SessionFailureDetails;
    enum class IdType { PlayerId, FacebookId, GameCenterId, DummyId };
    using OtherPlayers = std::map<std::string, OtherPlayer>;

    using NewSessionSuccessCallback = Callback<>;
    using FailureCallback = Callback<ErrorCode>;
    using UpdateAccessTokenCallback = Callback<const AccessToken&>;
    using FindPlayersSuccessCallback = Callback<const OtherPlayers&>;
    /// The id is empty when there is no such player.
    using FindPlayerSuccessCallback = Callback<const std::string&>;
    using AttachRequestedCallback = Callback<>;

    /// Server time in whole seconds since the epoch. It is 0 until some session has had a signed answer.
    static std::int64_t GetTime();
    static std::int64_t GetTimeMillis();
    static bool HasRestorableSession();
    static ErrorCode ErrorFromStatus(int status);
    static std::string GetEnvironment(const IdentitySessionParameters& parameters);

    RemoteConfiguration RemoteConfig;
    /// Raised once.
    Event<> OnInitialized;
    Event<const std::string&> OnAccessTokenUpdated;

    explicit Session(IdentitySessionParameters parameters, Owned<IHttpClient> httpClient = nullptr);

    void RegisterPlayer(NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    void Login(const NetworkCredentials& credentials, NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    /// From the stored refresh token.
    void Restore(NewSessionSuccessCallback onSuccess, FailureCallback onFailure);
    void Restore(const std::string& refreshToken, NewSessionSuccessCallback onSuccess, FailureCallback onFailure);

    /// For a session that is authorized elsewhere: the callback asks for a payload whenever a token is needed.
    void SetAttachRequestedCallback(AttachRequestedCallback callback) { _onAttachRequested = std::move(callback); }
    void Attach(std::string_view payload);

    bool IsAlive() const { return !IsDisposed(); }
    bool IsInitialized() const { return _status == InitStatus::Initialized; }
    bool IsDebugLoggingEnabled() const { return _isDebugLoggingEnabled; }
    std::uint64_t GetSessionId() const { return _sessionId; }
    /// Absent until the session has started.
    Ref<Player> GetCurrentPlayer() const;
    /// Empty until the session has started.
    std::string GetAccountId() const { return _player ? _player->GetPlayerId() : ""; }
    const IdentitySessionParameters& GetParams() const { return _parameters; }
    const FailureDetails& GetFailureDetails() const { return _failureDetails; }

    const AccessToken& GetAccessToken() const { return _accessToken; }
    const std::string& GetAccessTokenString() const { return _accessToken.Token; }
    const std::string& GetRefreshToken() const { return _refreshToken; }
    const std::string& GetEncodedAppEnv() const { return _encodedAppEnv; }
    void ApplyRequestHeaders(const std::function<void(const std::string&, const std::string&)>& add) const;
    /// As "name: value".
    std::vector<std::string> GetRequestHeaders() const;

    /// Callers that overlap share one request. Fails with `SessionRefreshException`.
    Task<> UpdateAccessTokenAsync(std::optional<HttpClientSettings> settings = {}, CancellationToken token = {});
    void UpdateAccessToken(UpdateAccessTokenCallback onSuccess, FailureCallback onFailure);
    /// The next request refreshes first.
    void InvalidateAccessToken() { _accessToken.Expiry = 0; }

    void FindPlayers(IdType type, const std::vector<std::string>& ids, FindPlayersSuccessCallback onSuccess,
                     FailureCallback onFailure);
    void FindPlayer(const NetworkCredentials& credentials, FindPlayerSuccessCallback onSuccess,
                    FailureCallback onFailure);

    /// What the backend picks the player's configuration, assets and messages by.
    void SetProfileField(const std::string& field, Json value);
    /// Merges the members of an object.
    void SetProfileFields(const Json& fields);
    void ClearProfileFields() { _profileFields = Json::object(); }
    const Json& GetProfileFieldsAsJSON() const { return _profileFields; }
    std::string GetProfileFieldsAsJsonString() const { return WireJson::Write(GetProfileFieldsAsJSON()); }
    /// The profile fields as requests carry them: {"variables": {"app": ...}}.
    Json GetMatchVariables() const { return {{"variables", {{"app", GetProfileFieldsAsJSON()}}}}; }

protected:
    void OnMade() override;
    void OnDispose() override;

private:
    enum class InitStatus { NotInitialized, InProgress, Initialized };
    struct Opening;
    /// Ends with what went wrong, or with null. Nobody may be left to hear of it, which must not count as an error.
    using Refresh = TaskSource<std::exception_ptr>;

    void Start(const Opening& opening, const Json& proof, NewSessionSuccessCallback onSuccess,
               FailureCallback onFailure);
    std::optional<ErrorCode> FinishStart(const Opening& opening, const HttpResponse& response,
                                         const std::string& usedToken);
    HttpRequest BuildSignedRequest(std::string endpoint, const Json& proof) const;
    void Initialize(const SessionGrant& grant);
    void Renew(const SessionGrant& grant);
    void StoreAccessToken(const AccessToken& token);
    void StoreRefreshToken(const std::string& token);
    ErrorCode NoteRefusal(const HttpResponse& response);

    Task<std::exception_ptr> JoinRefresh(std::optional<HttpClientSettings> settings);
    Task<> RunRefresh(std::optional<HttpClientSettings> settings);
    void ApplyRefresh(const HttpResponse& response);
    void EndRefresh(std::exception_ptr error);

    void Query(std::string endpoint, const Json& body, std::string_view failureLine,
               std::function<void(const Json&)> read, FailureCallback onFailure);

    IdentitySessionParameters _parameters;
    std::string _encodedAppEnv;
    InitStatus _status = InitStatus::NotInitialized;
    std::uint64_t _sessionId = 0;
    AccessToken _accessToken;
    std::string _refreshToken;
    std::optional<Refresh> _refresh;
    AttachRequestedCallback _onAttachRequested;
    Owned<Player> _player;
    Json _profileFields = Json::object();
    FailureDetails _failureDetails;
    bool _isDebugLoggingEnabled = false;
};

} // namespace Halyx
