/*
 * Shapes design, progression and ad events into records, then passes them all through Accept,
 * which drops, queues or sends them according to consent and whether the SDK has started.
 * PrepareAnalyticsSdk must run first, then Init, which starts the SDK and empties the queue in
 * order of arrival. A refusal of consent empties the queue without sending.
 */
#include "framework/analytics/sinks/AnalyticsSdkWrapper.h"

#include "framework/common/Text.h"

#include <boost/algorithm/string/trim.hpp>

namespace VornGames::Framework::Analytics {
namespace {

using namespace Common;

constexpr std::string_view TAG = "AnalyticsSdkWrapper";
constexpr std::size_t MaxProgressionKeyCharLength = 64;
constexpr std::size_t MaxProgressionKeys = 3;
/// Marks a user property's name. Where it turns up, the fields are stripped of it and of whatever else has a dot.
constexpr std::string_view RemoveString = "up.";

// Searches from the start after each removal, because erasing can join the pieces into a new mark:
// "uup.p.x" becomes "up.x" and then "x".
std::string WithoutRemoveString(std::string text) {
    for (auto at = text.find(RemoveString); at != std::string::npos; at = text.find(RemoveString))
        text.erase(at, RemoveString.size());
    return text;
}

// With no mark in any key or value, the fields pass through unchanged, dots and value types
// included. A single mark changes the treatment of them all: {"up.level": 3, "speed": 1.5} becomes
// {"level": "3"}, as values turn into text and 1.5 is left out for its dot.
Parameters CleanFields(Parameters fields) {
    const auto isMarked = [](const auto& field) {
        return field.first.find(RemoveString) != std::string::npos ||
               ToPlainText(field.second).find(RemoveString) != std::string::npos;
    };
    if (std::ranges::none_of(fields, isMarked))
        return fields;

    Parameters cleaned;
    for (const auto& [rawKey, value] : fields) {
        const std::string key = WithoutRemoveString(rawKey);
        const std::string text = WithoutRemoveString(ToPlainText(value));
        if (key.find('.') != std::string::npos || text.find('.') != std::string::npos)
            continue;
        // "up.level" and "level" would both end up as "level". Rather than lose one, the untouched
        // originals go out, which is why the loop builds a separate map.
        if (cleaned.Contains(key)) {
            VornLog::Log(TAG, "Two fields would be named {}, so all are sent as they are", key);
            return fields;
        }
        cleaned.Set(key, text);
    }
    return cleaned;
}

// Quitting counts as failing and skipping as completing. Any other text, an empty or unknown one
// included, counts as a start.
ProgressionStatus ConvertToSdkProgressionStatus(const ProgressionEvent& event) {
    if (event.ProgressionType == "Fail" || event.ProgressionType == "Quit")
        return ProgressionStatus::Fail;
    if (event.ProgressionType == "Success" || event.ProgressionType == "Skip")
        return ProgressionStatus::Complete;
    return ProgressionStatus::Start;
}

} // namespace

void AnalyticsSdkWrapper::PrepareAnalyticsSdk(const VornFrameworkSettings& settings) {
    VornLog::Log(TAG, "Preparing the analytics SDK");
    // Trimmed, because stray whitespace around a key pasted into the settings would become part of
    // the key.
    const IAnalyticsSdk::Keys keys{boost::trim_copy(settings.AnalyticsSdkKeys.GameKey.GetValue()),
                                   boost::trim_copy(settings.AnalyticsSdkKeys.SecretKey.GetValue())};
    _sdk->platforms = {{RuntimePlatform::IPhonePlayer, keys}, {CurrentPlatform, keys}};
    _sdk->usesBuildNumber = true;
    // Stays off until SetConsent turns it on, which Init does just before it starts the SDK.
    _sdk->submitsDiagnostics = false;
    _sdk->logsInformation = false;
}

bool AnalyticsSdkWrapper::Init(bool consent) {
    SetConsent(consent);
    // Once started, the SDK is not started again, and the result stays true even if consent is
    // refused later; from then on Accept does the dropping. After a refused first call, a later
    // call with consent still starts it.
    if (!_isEnabled || _isInitialized)
        return _isInitialized;

    _sdk->Initialize();
    _isInitialized = true;
    VornLog::Log(TAG, "Sending {} queued events", _queuedEvents.size());
    // The queue is swapped for an empty one before the loop, so nothing is sent twice. Track
    // catches a failing send, so the remaining events still go out.
    for (const AnalyticsSdkEvent& event : std::exchange(_queuedEvents, {}))
        Track(event);
    return true;
}

void AnalyticsSdkWrapper::SetConsent(bool consent) {
    _isEnabled = consent;
    if (!consent)
        _queuedEvents.clear();
    _sdk->submitsDiagnostics = consent;
    VornLog::Log(TAG, consent ? "Analytics enabled" : "Analytics disabled");
}

void AnalyticsSdkWrapper::TrackDesignEvent(std::string eventName, std::optional<float> eventValue,
                                           Parameters extraParams) {
    Accept(DesignEvent{std::move(eventName), eventValue, CleanFields(std::move(extraParams))});
}

void AnalyticsSdkWrapper::TrackProgressEvent(const ProgressionEvent& progressionEvent, const std::string& progress,
                                             std::optional<int> score, Parameters extraParams) {
    std::vector<std::string> keys = Split(progress, '|');
    for (std::string& key : keys) {
        // The comparison relies on Shorten returning the length from before the cut. A key of 70
        // characters is cut to 64, logged as 70 and still sent.
        if (const std::size_t length = Shorten(key, MaxProgressionKeyCharLength); length > MaxProgressionKeyCharLength)
            VornLog::LogWarning(TAG, "Progression Key Length is {0}! Limit is {1}", length,
                                MaxProgressionKeyCharLength);
    }
    // Names that are too long are cut, but too many names drop the whole event: "a|b|c" passes,
    // "a|b|c|d" does not.
    if (keys.size() > MaxProgressionKeys) {
        VornLog::LogWarning(TAG, "Progressions Length: {0}! Progressions Length must be 1 or 2 or 3", keys.size());
        return;
    }
    Accept(
        ProgressEvent{ConvertToSdkProgressionStatus(progressionEvent), std::move(keys), score, std::move(extraParams)});
}

void AnalyticsSdkWrapper::TrackAdEvent(AdAction action, AdType type, std::string mediationType, std::string placement,
                                       Parameters customFields) {
    // Depends on the order in which AdType is declared: whatever comes after Banner is sent as
    // Undefined, with the rest of the event intact.
    const bool isKnownToSdk = type <= AdType::Banner;
    Accept(AdEvent{action, isKnownToSdk ? type : AdType::Undefined, std::move(mediationType), std::move(placement),
                   std::move(customFields)});
}

void AnalyticsSdkWrapper::Accept(AnalyticsSdkEvent event) {
    if (!_isEnabled)
        return;
    VornLog::Log(TAG, "{}: {}", _isInitialized ? "Sent" : "Queued",
                 std::visit([](const auto& record) { return Serialize(record); }, event));
    if (_isInitialized)
        Track(event);
    else
        _queuedEvents.push_back(std::move(event));
}

void AnalyticsSdkWrapper::Track(const AnalyticsSdkEvent& event) {
    // An SDK failure is logged and goes no further, so tracking does not break the game code that
    // called it.
    try {
        std::visit([this](const auto& record) { _sdk->Send(record); }, event);
    } catch (const std::exception& error) {
        VornLog::Log(TAG, error.what());
    }
}

} // namespace VornGames::Framework::Analytics
