#pragma once

#include "standins/backend/Router.h"

/// Players, their tokens and their linked networks, as several services need them.
namespace Standins::Backend::Accounts {

constexpr std::int64_t AccessTokenSeconds = 3600;

/// An account of a player elsewhere. No outside network can be asked from here, so knowing the credentials is owning
/// it.
struct Network {
    std::string type;
    std::string id;

    /// Reads {"type", "credentials"}.
    static Network FromRequest(const Json& json);
};

std::string CreatePlayer(Call& call);
/// The player as the session service sends it. Refuses with 410 for one who was erased.
Json DescribePlayer(Call& call, const std::string& player);
/// Empty when nobody has linked it.
std::string FindOwner(Call& call, const Network& network);
void Link(Call& call, const std::string& player, const Network& network);

std::string IssueAccessToken(Call& call, const std::string& player);
std::string IssueRefreshToken(Call& call, const std::string& player);
/// The owner of the request's access token. Refuses with 401 when it is unknown or has expired.
std::string Authenticate(Call& call);
/// The owner of a refresh token, which never expires. Refuses with 404 when it is unknown.
std::string Recognize(Call& call, const std::string& refreshToken);

/// The server's own reading of the signing rule, kept apart from the client's so that each checks the other.
std::string Sign(const Call& call, std::string_view text);

} // namespace Standins::Backend::Accounts
