/*
 * Keeps one set of user properties and uses it twice: it goes out with each event, and it is
 * written to the session as profile fields. A change is merged into the set, passed to the session
 * if there is one, and saved in the preferences for the next run. InitAsync makes the library
 * object on which readiness depends, then applies the properties that had to wait. Dispose drops
 * only that object, so the properties outlive a reload.
 */
#include "backend/analytics/HalyxAnalyticsService.h"

#include "engine/platform/storage/Preferences.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornHalyx {
namespace {

namespace VornLog = Common::VornLog;
using Analytics::Parameters;

constexpr std::string_view TAG = "HalyxAnalytics";

/// Ids of the device are for the profile, not for every event.
bool IsBlackListed(std::string_view property) {
    // The last test goes by the ending, so "x_device_id" is left out of events but still reaches
    // the session.
    return property == "idfa" || property == "idfv" || property.ends_with("_device_id");
}

} // namespace

HalyxAnalyticsService::HalyxAnalyticsService(Ref<VornFrameworkSettings> settings, Ref<ISessionProvider> sessionService,
                                             Ref<IIAPProvider> iapProvider)
    : _frameworkSettings(std::move(settings)),
      _sessionService(std::move(sessionService)),
      _iapProvider(std::move(iapProvider)) {}

Task<> HalyxAnalyticsService::InitAsync() {
    if (IsReady())
        co_return;
    try {
        const Ref<ISessionAdapter> session = _sessionService->Get();
        _analytics = Make<Halyx::Analytics>(session->GetAdaptee());
        // Needed even when nothing waits, since it loads the saved fields and gives them to the
        // new session. The exchange empties the queue, so that a start after Dispose does not put
        // old values over newer ones.
        SetUserProperties(std::exchange(_userPropertiesToSet, {}), false);
        VornLog::Log(TAG, "Account Id : {}", session->GetAccountId());
    } catch (const std::exception& error) {
        VornLog::Log(TAG, "Failed to initialize Halyx Analytics: {}", error.what());
        throw;
    }
}

void HalyxAnalyticsService::TrackEvent(const std::string& eventName, const Parameters& parameters) {
    if (!_analytics)
        return;
    Json all = ToJson(parameters);
    // The prefix keeps properties apart from the event's own parameters: a property "level" is
    // sent as "up.level" beside a parameter "level".
    for (const auto& [name, value] : _userProperties)
        if (!IsBlackListed(name))
            all["up." + name] = value;
    _analytics->Log(eventName, all);

    std::string line = "Tracking Halyx Event : " + eventName;
    for (const auto& entry : all.items())
        line += fmt::format("  ***** {} : {}", entry.key(), WireJson::Write(entry.value()));
    VornLog::Log(TAG, line);
}

void HalyxAnalyticsService::SetUserProperty(const std::string& property, const Json& value, bool refreshCatalog) {
    // The refreshCatalog wish is not kept for a property that has to wait: InitAsync applies the
    // queue with false.
    if (IsReady())
        SetUserProperties({{property, value}}, refreshCatalog);
    else if (!_userPropertiesToSet.Contains(property))
        _userPropertiesToSet.Set(property, value);
}

// The saved fields are taken up before the first change, and all go to the session each time. Otherwise a property
// that comes before the loading step would be saved over the rest, or lose against its own older value.
void HalyxAnalyticsService::SetUserProperties(const Parameters& properties, bool refreshCatalog) {
    if (_userProperties.empty())
        _userProperties = LoadProfileFields();
    for (const auto& [name, value] : properties)
        _userProperties.Set(name, value);

    const Ref<ISessionAdapter> session = _sessionService->TryGet();
    // Without a session the change stays in memory, unsaved. The next call that finds one sends
    // and saves it too, because the whole set goes out.
    if (!session)
        return;
    session->SetProfileFields(ToJson(_userProperties));
    const std::string fields = session->GetProfileFieldsAsJsonString();
    System<Preferences>().SetString(SaveKey, fields);
    VornLog::Log(TAG, "Current Profile Fields : {}", fields);
    if (refreshCatalog)
        _iapProvider->RefreshCatalog().Forget();
}

void HalyxAnalyticsService::LogPostInstallEvent(const std::string& eventName) {
    if (_analytics)
        _analytics->LogPostInstallEvent(eventName);
}

Parameters HalyxAnalyticsService::LoadProfileFields() const {
    const std::string text = System<Preferences>().GetString(SaveKey, "{}");
    VornLog::Log(TAG, "Saved Profile Fields {}", text);
    Parameters fields;
    try {
        // If this throws, the fields stay empty and only the defaults below are returned; the next
        // save then replaces the unreadable text.
        fields = Deserialize<Parameters>(text);
    } catch (const DataError& error) {
        VornLog::LogWarning(TAG, "The saved profile fields cannot be read: {}", error.what());
    }
    VornLog::Log(TAG, "Deserialized Profile Fields Dict Count:{}", fields.size());
    // Defaults only fill gaps: with "a" saved and both "a" and "b" listed, "a" keeps its value and
    // "b" is added.
    for (const auto& property : _frameworkSettings->DefaultUserProperties)
        if (!fields.Contains(property.UserPropertyKey))
            fields.Set(property.UserPropertyKey, "");
    return fields;
}

} // namespace VornGames::Framework::VornHalyx
