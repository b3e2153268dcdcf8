/*
 * Puts a library session behind the framework's interface. Callback operations go directly to the
 * session, and the task versions go through those same methods, so both styles take one path. The
 * adapter holds the only owning handle: it receives the session when it is made and empties the
 * handle when it expires. Between those two points it adds no state or caching of its own.
 */
#pragma once

#include "backend/session/adapters/ISessionAdapter.h"
#include "backend/session/adapters/PlayerAdapter.h"

namespace VornGames::Framework::VornHalyx {

/// Owns a session and forwards to it. Letting go of the adapter disposes the session.
class SessionAdapter : public Object, public ISessionAdapter {
public:
    // Takes the session over without starting it; one of the register, login or restore calls has
    // to follow.
    explicit SessionAdapter(Owned<Session> session) : _session(std::move(session)) {}

    Task<std::string> FindPlayerAsync(const NetworkCredentials& credentials) override;
    Task<Session::OtherPlayers> FindPlayersAsync(Session::IdType type, const std::vector<std::string>& ids) override;
    Task<> LoginAsync(const NetworkCredentials& credentials) override;
    Task<> RegisterPlayerAsync() override;
    Task<> RestoreAsync() override;
    Task<> RestoreAsync(const std::string& refreshToken) override;
    Task<Halyx::AccessToken> UpdateAccessTokenAsync() override;

    // Checks the handle first, because it is empty once `OnExpire` has run. The other forwarding
    // methods do not check it, so ask this one first if the adapter may have expired.
    bool IsAlive() const override { return _session && _session->IsAlive(); }
    // Returns the session's own object and not a copy, so the reference must not be kept beyond
    // the session.
    const Halyx::RemoteConfiguration& GetRemoteConfig() const override { return _session->RemoteConfig; }

    void RegisterPlayer(Session::NewSessionSuccessCallback onSuccess, Session::FailureCallback onFailure) override {
        _session->RegisterPlayer(onSuccess, onFailure);
    }
    void Login(const NetworkCredentials& credentials, Session::NewSessionSuccessCallback onSuccess,
               Session::FailureCallback onFailure) override {
        _session->Login(credentials, onSuccess, onFailure);
    }
    void Restore(Session::NewSessionSuccessCallback onSuccess, Session::FailureCallback onFailure) override {
        _session->Restore(onSuccess, onFailure);
    }
    void Restore(const std::string& refreshToken, Session::NewSessionSuccessCallback onSuccess,
                 Session::FailureCallback onFailure) override {
        _session->Restore(refreshToken, onSuccess, onFailure);
    }
    void SetAttachRequestedCallback(Session::AttachRequestedCallback callback) override {
        _session->SetAttachRequestedCallback(callback);
    }
    void Attach(std::string_view payload) override { _session->Attach(payload); }

    std::string GetEncodedAppEnv() const override { return _session->GetEncodedAppEnv(); }
    std::uint64_t GetSessionId() const override { return _session->GetSessionId(); }
    Halyx::AccessToken GetAccessToken() const override { return _session->GetAccessToken(); }
    std::string GetAccessTokenString() const override { return _session->GetAccessTokenString(); }
    std::string GetRefreshToken() const override { return _session->GetRefreshToken(); }
    std::vector<std::string> GetRequestHeaders() const override { return _session->GetRequestHeaders(); }
    // Only starts the update. Read the new token from the callback or after it, since
    // `GetAccessToken` asks the session for whatever it has right now.
    void UpdateAccessToken(Session::UpdateAccessTokenCallback onSuccess, Session::FailureCallback onFailure) override {
        _session->UpdateAccessToken(onSuccess, onFailure);
    }

    // Wraps the current player afresh at each call, so two calls give two adapters. If the session
    // has no player, this still returns an adapter, and the throw comes when that is used.
    std::unique_ptr<IPlayerAdapter> GetCurrentPlayer() const override {
        return std::make_unique<PlayerAdapter>(_session->GetCurrentPlayer());
    }
    std::string GetAccountId() const override { return _session->GetAccountId(); }
    void FindPlayers(Session::IdType type, const std::vector<std::string>& ids,
                     Session::FindPlayersSuccessCallback onSuccess, Session::FailureCallback onFailure) override {
        _session->FindPlayers(type, ids, onSuccess, onFailure);
    }
    void FindPlayer(const NetworkCredentials& credentials, Session::FindPlayerSuccessCallback onSuccess,
                    Session::FailureCallback onFailure) override {
        _session->FindPlayer(credentials, onSuccess, onFailure);
    }

    void SetProfileField(const std::string& field, const Json& value) override {
        _session->SetProfileField(field, value);
    }
    void SetProfileFields(const Json& fields) override { _session->SetProfileFields(fields); }
    void ClearProfileFields() override { _session->ClearProfileFields(); }
    std::string GetProfileFieldsAsJsonString() const override { return _session->GetProfileFieldsAsJsonString(); }

    const Halyx::IdentitySessionParameters& GetParams() const override { return _session->GetParams(); }
    // Static in the library, so it needs no session and works even after the adapter has expired.
    std::int64_t GetTime() const override { return Session::GetTime(); }
    // Depends on the parameters passed in, not on those of this session; pass `GetParams()` to ask
    // about this one.
    std::string GetEnvironment(const Halyx::IdentitySessionParameters& parameters) const override {
        return Session::GetEnvironment(parameters);
    }
    Session::FailureDetails GetFailureDetails() const override { return _session->GetFailureDetails(); }
    // The adapter stays the owner, so this reference does not keep the session going once the
    // adapter is let go.
    Ref<Session> GetAdaptee() const override { return _session; }

protected:
    // Disposes the session at expiry instead of waiting for the adapter's destructor. From here on
    // `IsAlive` is false.
    void OnExpire() override { _session.Reset(); }

private:
    // Set once in the constructor and emptied only by `OnExpire`; it is never exchanged for
    // another session.
    Owned<Session> _session;
};

} // namespace VornGames::Framework::VornHalyx
