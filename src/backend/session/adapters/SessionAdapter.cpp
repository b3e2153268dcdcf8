/*
 * Turns the callback operations of a session into tasks. Each method gives `CallAsync` a lambda
 * that starts the matching operation with the callbacks it is handed, and the result type names
 * what the task yields on success.
 */
#include "backend/session/adapters/SessionAdapter.h"

#include "backend/HalyxException.h"

namespace VornGames::Framework::VornHalyx {

// The lambda captures `credentials` and `this` by reference, so it has to run while both still
// exist. Storing it for later would leave the reference dangling.
Task<std::string> SessionAdapter::FindPlayerAsync(const NetworkCredentials& credentials) {
    return CallAsync<std::string>([&](auto... callbacks) { FindPlayer(credentials, callbacks...); });
}

Task<Session::OtherPlayers> SessionAdapter::FindPlayersAsync(Session::IdType type,
                                                             const std::vector<std::string>& ids) {
    return CallAsync<Session::OtherPlayers>([&](auto... callbacks) { FindPlayers(type, ids, callbacks...); });
}

Task<> SessionAdapter::LoginAsync(const NetworkCredentials& credentials) {
    return CallAsync([&](auto... callbacks) { Login(credentials, callbacks...); });
}

Task<> SessionAdapter::RegisterPlayerAsync() {
    return CallAsync([&](auto... callbacks) { RegisterPlayer(callbacks...); });
}

Task<> SessionAdapter::RestoreAsync() {
    // The number of arguments picks the overload: the callbacks alone choose the restore without a
    // token, and a leading token chooses the other.
    return CallAsync([&](auto... callbacks) { Restore(callbacks...); });
}

Task<> SessionAdapter::RestoreAsync(const std::string& refreshToken) {
    return CallAsync([&](auto... callbacks) { Restore(refreshToken, callbacks...); });
}

Task<Halyx::AccessToken> SessionAdapter::UpdateAccessTokenAsync() {
    return CallAsync<Halyx::AccessToken>([&](auto... callbacks) { UpdateAccessToken(callbacks...); });
}

} // namespace VornGames::Framework::VornHalyx
