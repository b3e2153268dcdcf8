/*
 * Takes in events, user properties, level starts and ends and ad impressions, and passes them on
 * to the analytics SDK, app events, crash reporting and Halyx; which of them hear of a call
 * depends on the call. Progressions, impressions and ad triggers are reduced to a name and
 * parameters and go through TrackEvent, which encodes the values once for its three sinks. Level
 * lengths come from timers that OnGameStarted adds, Tick advances and TakeDuration removes. The
 * timers stand still until InitAsync has turned counting on.
 */
#include "framework/analytics/VornAnalytics.h"

#include "engine/net/Reachability.h"
#include "engine/platform/device/DeviceInfo.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameLoop.h"
#include "framework/common/VornFrameworkData.h"
#include "framework/utilities/Extensions.h"

#include <boost/algorithm/string/case_conv.hpp>

namespace VornGames::Framework::Analytics {
namespace {

namespace VornLog = Common::VornLog;

constexpr std::string_view Tag = "VornAnalytics";

/// The dashboards expect every value as JSON text, quotes and all.
Parameters Encode(const Parameters& parameters) {
    Parameters encoded;
    for (const auto& [key, value] : parameters) {
        // Emptiness is tested on the plain text, because an empty string encoded as JSON is two
        // quotes and would pass.
        if (key.empty() || value.is_null() || ToPlainText(value).empty())
            VornLog::LogError(Tag, "Event parameters can not be null or empty!");
        else
            encoded.Set(key, ToEncodedText(value));
    }
    return encoded;
}

Parameters WithExtras(Parameters parameters, const Parameters& extras) {
    for (const auto& [key, value] : extras) {
        // Throwing here keeps an extra from replacing one of the event's own values, and it
        // happens before anything is sent.
        if (parameters.Contains(key))
            throw std::invalid_argument{fmt::format("The event has a parameter {} of its own", key)};
        parameters.Set(key, value);
    }
    return parameters;
}

bool CheckLevelId(const GameEvent& gameEvent) {
    if (gameEvent.LevelId.empty())
        VornLog::LogError(Tag, "gameEvent can not be null or empty!");
    return !gameEvent.LevelId.empty();
}

} // namespace

VornAnalytics::VornAnalytics(Ref<VornFrameworkSettings> settings, Owned<DayIndexTracker> dayIndexTracker,
                             Ref<AnalyticsSdkWrapper> sdk, Ref<AppEventsWrapper> appEvents,
                             Ref<CrashReportingWrapper> crashReporting,
                             Ref<VornHalyx::IHalyxAnalyticsProvider> halyxAnalytics,
                             Ref<VornHalyx::IAppConfigurationProvider> appConfiguration)
    : _settings(std::move(settings)),
      _dayIndexTracker(std::move(dayIndexTracker)),
      _sdk(std::move(sdk)),
      _appEvents(std::move(appEvents)),
      _crashReporting(std::move(crashReporting)),
      _halyxAnalytics(std::move(halyxAnalytics)),
      _appConfiguration(std::move(appConfiguration)) {}

void VornAnalytics::OnMade() {
    _appConfiguration->OnConfigSet.Subscribe(this, &VornAnalytics::HandleConfigSet);
    // Lets code that has no reference to this object send an event by name through the static
    // VornFrameworkData.
    VornFrameworkData::OnTrackEvent().Subscribe(this, [this](const std::string& name) { TrackEvent(name); });
    FrameLoop::On(Phase::Update).Subscribe(this, &VornAnalytics::Tick);
}

Task<> VornAnalytics::InitAsync() {
    // The time must be stored before the due events are taken and the install is described: a new
    // user is then on day 0, and custom_first_open_time carries the real time.
    if (VornFrameworkData::IsNewUser())
        DayIndexTracker::SetFirstOpenTimeToNow();
    // Crash reporting gets the consent only here, while SetConsent also tells the SDK and app
    // events of later changes.
    _crashReporting->InitKeys(_hasConsent);
    _crashReporting->SetCustomKey("VornFrameworkAppVersion", Application::Get().Version);
    RunGuarded([this] { _sdk->Init(_hasConsent); });

    for (const ReachDayEvent& event : _dayIndexTracker->TakeDueEvents())
        TrackEvent(fmt::format("reach_day_{}", event.DayIndex));
    // Timers of levels started before this point exist but stay where they are, so the time spent
    // starting up isn't counted.
    _canCount = true;
    DescribeInstall();
    _isReady = true;
    co_return;
}

void VornAnalytics::DescribeInstall() {
    const std::string& deviceId = System<DeviceInfo>().id;
    SetUserProperty("is_new_user", VornFrameworkData::IsNewUser() ? 1 : 0, false);
    SetUserProperty("dev_mode", false, false);
    SetUserProperty("custom_first_open_time", GetFirstOpenTime(), false);
    SetUserProperty("idfa", nullptr, false);
    // A missing device id becomes null, which SetUserProperty sends as the word "null" instead of
    // leaving the property out.
    SetUserProperty("idfv", deviceId.empty() ? Json{} : Json(deviceId), false);
    UpdateInternetStatus();
}

void VornAnalytics::UpdateInternetStatus() {
    const char* status = System<Reachability>().IsReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
    // The exchange stores the new status and returns the previous one, so the property is sent
    // only when the connection has changed, though this runs before every tracked event.
    if (std::exchange(_lastInternetStatus, status) != status)
        SetUserProperty("internet_status", status, false);
}

void VornAnalytics::HandleConfigSet() {
    SetUserProperty("app_config_hash", _appConfiguration->GetConfigsHashcode(), false);
}

void VornAnalytics::TrackEvent(const std::string& eventName, const Parameters& parameters) {
    if (eventName.empty())
        VornLog::LogError(Tag, "Event name can not be null or empty!");
    const Parameters encoded = Encode(parameters);
    // Comes before the sends, so a changed connection is already known to the sinks when the event
    // arrives. It sets a property and tracks no event, so it can't call back into here.
    UpdateInternetStatus();

    _sdk->TrackDesignEvent(eventName, {}, encoded);
    _appEvents->LogAppEvent(eventName, encoded);
    if (parameters.empty())
        _halyxAnalytics->TrackEvent(eventName);
    else
        _halyxAnalytics->TrackEvent(eventName, encoded);

    std::string line = "Tracking Regular Event : " + eventName;
    for (const auto& [key, value] : encoded)
        line += fmt::format("  ***** {0} : {1}", key, ToPlainText(value));
    VornLog::Log(Tag, line);
}

void VornAnalytics::TrackProgression(const std::string& eventName, const ProgressionEvent& progressionEvent) {
    VornLog::Log(Tag, "# Progression # " + progressionEvent.ToString());
    // Numeric parameters travel only inside progression_value, and the others beside it.
    // Lowercasing that text also lowers its keys, so "Success_duration" arrives as
    // "success_duration". TrackEvent then encodes it as a string, which escapes its inner quotes.
    const Parameters own{{"progression01", boost::to_lower_copy(progressionEvent.Progression01)},
                         {"progression02", boost::to_lower_copy(progressionEvent.Progression02)},
                         {"progression_value", boost::to_lower_copy(progressionEvent.GetProgressionValue())}};
    TrackEvent(eventName, Common::Merge(own, progressionEvent.GetNonNumericEventParams()));
    _sdk->TrackProgressEvent(progressionEvent, progressionEvent.Progression02);
}

void VornAnalytics::TrackLogProgress(const std::string& progress, int status) {
    const std::string eventName = "log_progress";
    const Parameters parameters{{"progress_name", progress}, {"progress_status", status}};
    // Goes to the sinks directly, so the values are not turned into JSON text and the connection
    // is not checked. The status is also sent as the design event's numeric value.
    _sdk->TrackDesignEvent(eventName, static_cast<float>(status), parameters);
    _appEvents->LogAppEvent(eventName, parameters);
    _halyxAnalytics->TrackEvent(eventName, parameters);
}

void VornAnalytics::SetUserProperty(const std::string& property, const Json& value, bool refreshCatalog) {
    // Null is replaced by the word "null", so the property is still set everywhere.
    // SetUserProperties skips nulls instead.
    const std::string text = ToEncodedText(value.is_null() ? Json("null") : value);
    _appEvents->SetUserProperty(property, text);
    _crashReporting->SetCustomKey(property, text);
    _halyxAnalytics->SetUserProperty(property, text, refreshCatalog);
    VornLog::Log(Tag, "Setting User Property : {0}  *****  {1}", property, text);
}

void VornAnalytics::SetUserProperties(const Parameters& properties, bool refreshCatalog) {
    Parameters encoded;
    for (const auto& [property, value] : properties) {
        if (property.empty() || value.is_null())
            continue;
        const std::string text = ToEncodedText(value);
        _appEvents->SetUserProperty(property, text);
        _crashReporting->SetCustomKey(property, text);
        encoded.Set(property, text);
    }
    // Halyx gets the whole set in one call, so the catalog flag is passed once for the batch,
    // while the other two sinks are told of each property in the loop.
    _halyxAnalytics->SetUserProperties(encoded, refreshCatalog);
    VornLog::Log(Tag, "Setting User Properties : " + Serialize(encoded));
}

void VornAnalytics::SetCurrentScene(const std::string& scene) {
    _appEvents->SetSceneView(scene);
    _halyxAnalytics->TrackEvent("screen_changed", {{"screen_name", scene}});
}

void VornAnalytics::SetLevelId(int levelIndex, const std::string& levelId) {
    _crashReporting->SetLevelIdKey(levelId);
    _crashReporting->SetLevelKey(std::to_string(levelIndex));
}

void VornAnalytics::SetConsent(bool consent) {
    // Kept for InitAsync, which hands it to the SDK and crash reporting if consent is given before
    // the start.
    _hasConsent = consent;
    _sdk->SetConsent(consent);
    _appEvents->SetConsent(consent);
}

void VornAnalytics::OnGameStarted(const GameEvent& gameEvent) {
    if (!CheckLevelId(gameEvent))
        return;
    // Set before any event goes out, so that a crash from here on is reported with this level.
    SetLevelId(gameEvent.LevelIndex, gameEvent.LevelId);
    // Nothing records that a milestone was sent, so it goes out at every start of its level,
    // unlike the reach-day events.
    for (const ReachLevelEvent& milestone : _settings->ReachLevelEvents) {
        if (milestone.LevelIndex == gameEvent.LevelIndex)
            TrackEvent(fmt::format("reach_level_{}", milestone.LevelIndex));
    }
    // Starting the same level again adds another timer and leaves the earlier one running.
    _durations.push_back({gameEvent.LevelIndex, gameEvent.LevelId});
    TrackProgression("custom_level_start", gameEvent);
}

void VornAnalytics::OnGamePlayed(GameEvent gameEvent) {
    if (!CheckLevelId(gameEvent))
        return;
    // The timer is taken even if the event brings its own duration, so that it doesn't stay
    // behind. With neither, the duration is 0 and is left out of the progression value.
    const std::optional<float> measured = TakeDuration(gameEvent);
    if (gameEvent.duration <= 0)
        gameEvent.duration = measured.value_or(0);
    TrackProgression("custom_level_end", gameEvent);
}

std::optional<float> VornAnalytics::TakeDuration(const GameEvent& gameEvent) {
    // Searches from the back, so of several timers for one level the latest start is used.
    const auto latest = std::find_if(_durations.rbegin(), _durations.rend(), [&](const CustomDuration& timer) {
        return timer.levelIndex == gameEvent.LevelIndex && timer.levelId == gameEvent.LevelId;
    });
    if (latest == _durations.rend())
        return std::nullopt;
    const float duration = latest->duration;
    // The base of a reverse iterator lies one past its element: for the last of two timers it is
    // the end, and stepping back gives index 1. The duration is copied first because erasing
    // destroys the timer.
    _durations.erase(std::prev(latest.base()));
    return duration;
}

void VornAnalytics::Tick() {
    if (!_canCount)
        return;
    // Every open timer advances, not just that of the level started last.
    for (CustomDuration& timer : _durations)
        timer.duration += Time::GetDeltaTime();
}

void VornAnalytics::TrackAd(AdAction action, AdType type, const ImpressionData& data) {
    _sdk->TrackAdEvent(action, type, data.MediationType, data.Placement);
}

void VornAnalytics::OnPortfolioShown(const std::string& placement) {
    TrackEvent("portfolio_trigger", {{"placement", placement}});
}

void VornAnalytics::OnRewardedShown(const std::string& placement, const Parameters& extras) {
    TrackEvent("rewarded_trigger", WithExtras({{"placement", placement}}, extras));
}

void VornAnalytics::OnMediationImpressionTracked(double revenue, const std::string& networkName,
                                                 const std::string& /*adUnitId*/, const std::string& adType,
                                                 const std::string& /*placement*/, const std::string& placementName,
                                                 const Parameters& extras) {
    // The game's placement name is sent, and the network's placement and the ad unit id are
    // dropped.
    TrackImpression({.ADType = adType,
                     .Revenue = revenue,
                     .NetworkName = networkName,
                     .Placement = placementName,
                     .Extras = extras});
}

void VornAnalytics::OnHalyxImpressionTracked(double revenue, const std::string& networkName, const std::string& adUnit,
                                             const std::string& placement, const std::string& placementName,
                                             const Parameters& extras) {
    OnOtherNetworkImpressionTracked(revenue, networkName, adUnit, placement, placementName, extras);
}

void VornAnalytics::OnOtherNetworkImpressionTracked(double revenue, const std::string& networkName,
                                                    const std::string& adUnit, const std::string& /*placement*/,
                                                    const std::string& placementName, const Parameters& extras) {
    // No format is passed in here, so the ad unit takes its place, and checks such as IsBanner
    // then search the unit's name.
    TrackImpression({.ADType = adUnit,
                     .Revenue = revenue,
                     .NetworkName = networkName,
                     .Placement = placementName,
                     .Extras = extras});
}

void VornAnalytics::TrackImpression(const ImpressionData& data) {
    const Parameters own{{"ad_type", data.ADType},
                         {"revenue", data.Revenue},
                         {"networkName", data.NetworkName},
                         {"placement", data.Placement}};
    // Subscribers hear of the impression after the sinks do. An extra named "revenue", for
    // example, throws here, and then neither is told.
    TrackEvent("custom_ad_impression", WithExtras(own, data.Extras));
    OnImpressionTracked.Raise(data);
}

} // namespace VornGames::Framework::Analytics
