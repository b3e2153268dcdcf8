#pragma once

#include "engine/Prelude.h"
#include "engine/net/codecs/Url.h"

namespace VornGames::Framework::SignIn {

enum class GameRequestError {
    NoError,
    HalyxError,
    NotLoggedInError,
    HttpError,
    TimeoutError,
    ServerError,
    NotInitError,
    NetworkError
};
DESCRIBE_ENUM(GameRequestError, NoError, HalyxError, NotLoggedInError, HttpError, TimeoutError, ServerError,
              NotInitError, NetworkError)

/// A mandatory or wallet request is repeated until it succeeds; the optional kinds report their failure.
enum class RequestType { Optional, Mandatory, Wallet, WalletOptional };
enum class HttpRequestType { GET, POST, DELETE };

/// A request of the sign-in flow, and how it ended. `T` is its response.
template <class T>
struct RequestBase {
    std::string OverrideServerUrl;
    std::string Url;
    std::string PostData;
    HttpRequestType Type = HttpRequestType::GET;
    T Response{};
    GameRequestError ErrorCode = GameRequestError::NoError;
    std::string ErrorMessage;
};

struct PlayerPublicStateResponse {
    std::string PlayerName;
};

inline RequestBase<PlayerPublicStateResponse> RequestPublicPlayerProgress(std::string_view playerId) {
    return {.Url = "player/" + Url::Encode(playerId) + "/public"};
}

} // namespace VornGames::Framework::SignIn
