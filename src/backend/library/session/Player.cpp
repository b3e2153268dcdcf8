#include "backend/library/session/Player.h"

namespace Halyx {
namespace {

constexpr Logger Out{"Player"};

} // namespace

Player::ErrorCode Player::ErrorFromStatus(int status) {
    switch (status) {
    case 400: return ErrorCode::ErrorInvalidParameters;
    case 401: return ErrorCode::ErrorInvalidAccessToken;
    case 404: return ErrorCode::ErrorNotFound;
    case 409: return ErrorCode::ErrorConflict;
    case 460: return ErrorCode::ErrorDuplicateNetwork;
    default: return ErrorCode::ErrorOtherReason;
    }
}

Player::Player(Ref<Session> session, PlayerProfile profile)
    : AsyncService(std::move(session)), _profile(std::move(profile)) {}

void Player::AddNetwork(const NetworkCredentials& credentials, bool acquireIfUsed, SuccessCallback onSuccess,
                        FailureCallback onFailure) {
    if (!CanRequest("add network to", onFailure))
        return;
    Json body = credentials.ToWire();
    body["acquireNetworkIfUsed"] = acquireIfUsed;
    const auto apply = [this](const std::string& answer) {
        _profile.Networks = ReadNetworkIds(WireJson::ParseObject(answer));
    };
    Change(HttpMethod::Post, NewPlayerRequest("/networks").SetBody(body).Build(), apply, std::move(onSuccess),
           std::move(onFailure));
}

void Player::RemoveNetwork(NetworkProvider provider, SuccessCallback onSuccess, FailureCallback onFailure) {
    if (!CanRequest("remove network from", onFailure))
        return;
    const auto apply = [this, provider](const std::string&) { _profile.Networks.erase(provider); };
    Change(HttpMethod::Delete, NewPlayerRequest("/networks/" + GetNetworkName(provider)).Build(), apply,
           std::move(onSuccess), std::move(onFailure));
}

void Player::SetData(const PlayerData& data, SuccessCallback onSuccess, FailureCallback onFailure) {
    if (!CanRequest("set player data for", onFailure))
        return;
    const auto apply = [this, data](const std::string&) { _profile.Data = data; };
    Change(HttpMethod::Put, NewPlayerRequest("").SetBody({{"data", data.ToWire()}}).Build(), apply,
           std::move(onSuccess), std::move(onFailure));
}

bool Player::CanRequest(std::string_view action, const FailureCallback& onFailure) {
    ThrowIfDisposed();
    if (!IsSessionAlive())
        Out.Warning("Can't accomplish request - session was disposed!");
    else if (_profile.PlayerId.empty())
        Out.Warning("You can't {} dummy uninitialized player.", action);
    else
        return true;
    PostEvent([onFailure] { onFailure(ErrorCode::ErrorOtherReason); });
    return false;
}

HalyxRequest::Builder Player::NewPlayerRequest(const std::string& subPath) const {
    return NewRequest("session", "1", "players/" + Url::EncodeSegment(_profile.PlayerId) + subPath);
}

void Player::Change(HttpMethod method, HttpRequest request, std::function<void(const std::string&)> apply,
                    SuccessCallback onSuccess, FailureCallback onFailure) {
    const auto onResponse = [=](const HttpResponse& response) {
        if (response.StatusCode != 200 && response.StatusCode != 204)
            return onFailure(ErrorFromStatus(response.StatusCode));
        try {
            apply(response.Body);
        } catch (const CodecError& error) {
            Out.Warning("Malformed response: {}", error.what());
            return onFailure(ErrorCode::ErrorOtherReason);
        }
        onSuccess();
    };
    Send(method, std::move(request), onResponse,
         [onFailure](const std::string&) { onFailure(ErrorCode::ErrorNetworkFailure); });
}

} // namespace Halyx
