/*
 * Keeps the player's flags and session count as integers in the preferences, with no copy in
 * memory, so a getter reads what was last stored. The two events live in one shared object reached
 * through System, so subscribers and raisers meet on the same ones.
 */
#include "framework/common/VornFrameworkData.h"

#include "engine/platform/storage/Preferences.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornFrameworkData {
namespace {

constexpr std::string_view TAG = "VornFramework.Data";
constexpr const char* PremiumKey = "VornFramework.IsPremium";
constexpr const char* VipKey = "VornFramework.IsVip";
/// Stored inverted, so that a missing entry means new.
constexpr const char* NewUserKey = "VornFramework.IsNewUser";
constexpr const char* SessionCountKey = "VornFramework.SessionCountKey";

struct Events : Object {
    Event<> onPremiumEnabled;
    Event<const std::string&> onTrackEvent;
};

} // namespace

Event<>& OnPremiumEnabled() {
    return System<Events>().onPremiumEnabled;
}

Event<const std::string&>& OnTrackEvent() {
    return System<Events>().onTrackEvent;
}

bool IsPremium() {
    return System<Preferences>().GetInt(PremiumKey) == 1;
}

void SetPremium(bool isPremium) {
    // The event marks a change, not a call: setting true twice raises it once.
    if (isPremium == IsPremium())
        return;
    System<Preferences>().SetInt(PremiumKey, isPremium ? 1 : 0);
    if (isPremium) {
        Common::VornLog::Log(TAG, "User is now PREMIUM!");
        // The preference is written before this, so a subscriber that calls IsPremium already gets
        // true. Turning premium off raises nothing.
        OnPremiumEnabled().Raise();
    }
}

bool IsVip() {
    return System<Preferences>().GetInt(VipKey) == 1;
}

bool IsNewUser() {
    return System<Preferences>().GetInt(NewUserKey) == 0;
}

void SetNewUser(bool isNewUser) {
    System<Preferences>().SetInt(NewUserKey, isNewUser ? 0 : 1);
}

int GetSessionCount() {
    return System<Preferences>().GetInt(SessionCountKey);
}

void SetSessionCount(int count) {
    System<Preferences>().SetInt(SessionCountKey, count);
}

void Save() {
    // The other setters have stored their values already, so this flag is all that is left to
    // write.
    SetNewUser(false);
}

} // namespace VornGames::Framework::VornFrameworkData
