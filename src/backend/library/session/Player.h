#pragma once

#include "backend/library/core/AsyncService.h"
#include "backend/library/session/PlayerProfile.h"

namespace Halyx {

/// The player of a session, with their linked networks and their data.
class Player : public AsyncService {
public:
    enum class ErrorCode {
        ErrorInvalidParameters,
        ErrorConflict,
        ErrorDuplicateNetwork,
        ErrorNotFound,
        ErrorNetworkFailure,
        ErrorInvalidAccessToken,
        ErrorOtherReason,
    };
    DESCRIBE_NESTED_ENUM(ErrorCode, ErrorInvalidParameters, ErrorConflict, ErrorDuplicateNetwork, ErrorNotFound,
                         ErrorNetworkFailure, ErrorInvalidAccessToken, ErrorOtherReason)

    using SuccessCallback = Callback<>;
    using FailureCallback = Callback<ErrorCode>;

    static ErrorCode ErrorFromStatus(int status);

    Player(Ref<Session> session, PlayerProfile profile);

    const std::string& GetPlayerId() const { return _profile.PlayerId; }
    const std::string& GetCustomerId() const { return _profile.CustomerId; }
    const NetworkIds& GetNetworks() const { return _profile.Networks; }
    PlayerData GetData() const { return _profile.Data; }
    bool IsMigrated() const { return _profile.IsMigrated; }
    UtcTime GetCreationTime() const { return _profile.Created; }

    /// With `acquireIfUsed`, a network that another player has linked is taken from them.
    void AddNetwork(const NetworkCredentials& credentials, bool acquireIfUsed, SuccessCallback onSuccess,
                    FailureCallback onFailure);
    void RemoveNetwork(NetworkProvider provider, SuccessCallback onSuccess, FailureCallback onFailure);
    void SetData(const PlayerData& data, SuccessCallback onSuccess, FailureCallback onFailure);

private:
    bool CanRequest(std::string_view action, const FailureCallback& onFailure);
    HalyxRequest::Builder NewPlayerRequest(const std::string& subPath) const;
    /// Once the backend has agreed, `apply` is given its answer to bring the profile up to date.
    void Change(HttpMethod method, HttpRequest request, std::function<void(const std::string&)> apply,
                SuccessCallback onSuccess, FailureCallback onFailure);

    PlayerProfile _profile;
};

} // namespace Halyx
