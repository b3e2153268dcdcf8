/*
 * Keeps the identity of the device's player in preferences and derives the user data folder from
 * it. The same stored user id serves both states: it starts as a made-up id with the `Local-`
 * prefix, and a recorded login overwrites it with the account id. The prefix is what later tells
 * the two apart, and it decides whether a folder has to change hands. Each write ends in a flush,
 * so the next run finds the same user.
 */
#include "backend/session/LocalUser.h"

#include "engine/net/codecs/Entropy.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornHalyx::LocalUser {
namespace {

namespace VornLog = Common::VornLog;

constexpr std::string_view TAG = "HalyxSessionService";
constexpr const char* ProvisionalPrefix = "Local-";
constexpr const char* LastUserIdKey = "LastUserId";
constexpr const char* LastCustomerIdKey = "LastCustomerId";
constexpr const char* PreviousCustomerIdKey = "PreviousCustomerId";
constexpr const char* AccountIdKey = "VornGames.Framework.Halyx.Session.AccountId";
constexpr const char* SessionCountKey = "HalyxSessionCount";

std::filesystem::path GetFolderOf(const std::string& userId) {
    return Application::Get().DataFolder / "users" / userId;
}

// Moves the folder only while the target does not exist. With `Local-ab` and account `42`,
// `users/Local-ab` becomes `users/42`; if `users/42` is already there, both folders stay as they
// are. A failed rename does not stop the login.
void HandOverFolder(const std::string& from, const std::string& to) {
    std::error_code ignored; // most provisional users never had a folder
    if (!std::filesystem::exists(GetFolderOf(to), ignored))
        std::filesystem::rename(GetFolderOf(from), GetFolderOf(to), ignored);
}

} // namespace

std::string GetCurrentUserId() {
    Preferences& preferences = System<Preferences>();
    // The id becomes a folder name below `users`, so one that is not a safe relative path is
    // replaced before anything builds a path from it.
    if (!Files::IsSafeRelativePath(preferences.GetString(LastUserIdKey))) {
        preferences.SetString(LastUserIdKey, ProvisionalPrefix + Entropy::NewGuid());
        preferences.Flush();
    }
    return preferences.GetString(LastUserIdKey);
}

std::filesystem::path GetUserDataPath() {
    return GetFolderOf(GetCurrentUserId());
}

std::string GetHalyxAccountId() {
    return System<Preferences>().GetString(AccountIdKey);
}

int GetHalyxSessionCount() {
    return System<Preferences>().GetInt(SessionCountKey);
}

void RecordLogin(const std::string& accountId, const std::string& customerId) {
    const std::string userId = GetCurrentUserId();
    VornLog::Log(TAG, "Halyx login to account {}, local current user is {}", accountId, userId);
    // An empty id would make `users` itself the folder and leave no current user, so nothing is
    // stored or moved.
    if (accountId.empty())
        return VornLog::LogWarning(TAG, "Invalid state: Halyx logged in but account Id is empty!");
    if (userId.starts_with(ProvisionalPrefix))
        HandOverFolder(userId, accountId);

    Preferences& preferences = System<Preferences>();
    // Has to run before the new customer id is stored, which overwrites the old one. Logins as A,
    // B and B leave A as the previous customer, because the repeated B changes nothing.
    if (const std::string last = preferences.GetString(LastCustomerIdKey); !last.empty() && last != customerId) {
        VornLog::Log(TAG, "Account switched from {} to {}", last, customerId);
        preferences.SetString(PreviousCustomerIdKey, last);
    }
    preferences.SetString(AccountIdKey, accountId);
    preferences.SetString(LastUserIdKey, accountId);
    preferences.SetString(LastCustomerIdKey, customerId);
    // Counts repeated logins to the same account too, but not one that came without an account id.
    preferences.SetInt(SessionCountKey, GetHalyxSessionCount() + 1);
    preferences.Flush();
}

} // namespace VornGames::Framework::VornHalyx::LocalUser
