#pragma once

#include <filesystem>
#include <string>

/// Whose game this is on the device: a provisional user until the first login, the backend's account from then on.
namespace VornGames::Framework::VornHalyx::LocalUser {

/// Makes up a provisional id if there is none yet.
std::string GetCurrentUserId();
std::filesystem::path GetUserDataPath();
/// That of the last login; empty before the first.
std::string GetHalyxAccountId();
/// Logins on this device so far.
int GetHalyxSessionCount();

/// Makes the account the current user. It takes over the provisional user's folder, unless it has one already.
void RecordLogin(const std::string& accountId, const std::string& customerId);

} // namespace VornGames::Framework::VornHalyx::LocalUser
