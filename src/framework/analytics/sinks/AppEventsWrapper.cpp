/*
 * Turns parameters into short texts and hands them to the app-events service, with every service
 * call going through IfInitialized. That gate skips calls made before Init and turns exceptions
 * into warnings, so callers need not check or catch anything. Consent is stored outside the gate,
 * which lets Init apply one that was given early.
 */
#include "framework/analytics/sinks/AppEventsWrapper.h"

#include "framework/common/Text.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::Analytics {
namespace {

using namespace Common;

constexpr std::string_view TAG = "AppEventsWrapper";
constexpr std::size_t KeyMaxCharLength = 40;
constexpr std::size_t ValueMaxCharLength = 100;

IAppEventsService::TextParameters ToTextParameters(const Parameters& parameters) {
    IAppEventsService::TextParameters texts;
    // Copies each pair, so that cutting the key or text leaves the caller's parameters alone.
    for (auto [key, value] : parameters) {
        std::string text = ToPlainText(value);
        if (const std::size_t length = Shorten(key, KeyMaxCharLength); length > KeyMaxCharLength)
            VornLog::LogWarning(TAG, "Key Length: {0}! Limit is {1}", length, KeyMaxCharLength);
        if (const std::size_t length = Shorten(text, ValueMaxCharLength); length > ValueMaxCharLength)
            VornLog::LogWarning(TAG, "Value Length: {0}! Limit is {1}", length, ValueMaxCharLength);
        // Checked after the cut, so two long keys that share their first 40 characters count as
        // repeated. The exception abandons the whole event, and IfInitialized logs it as a
        // warning.
        if (value.is_null() || texts.Contains(key))
            throw std::invalid_argument{fmt::format("The parameter {} is null or repeated", key)};
        texts.Set(key, std::move(text));
    }
    return texts;
}

} // namespace

void AppEventsWrapper::Init() {
    // Must be set before SetConsent is called, or the gate would skip the stored consent.
    _isInitialized = true;
    if (_consent)
        SetConsent(*_consent);
}

void AppEventsWrapper::LogAppEvent(const std::string& key, const Parameters& parameters) {
    IfInitialized([&] {
        // Converted inside the gate, so that a rejected parameter is caught there, and nothing is
        // converted before Init.
        const auto texts = ToTextParameters(parameters);
        _service->LogEvent(key, texts);
        VornLog::Log(TAG, "LogEvent Key: {}, Params: {}", key, Serialize(texts));
    });
}

void AppEventsWrapper::SetSceneView(const std::string& scene) {
    IfInitialized([&] { _service->LogEvent("screen_view", {{"screen_name", scene}}); });
}

void AppEventsWrapper::SetUserProperty(const std::string& name, const std::string& value) {
    IfInitialized([&] { _service->SetUserProperty(name, value); });
}

void AppEventsWrapper::SetConsent(bool consent) {
    _consent = consent;
    IfInitialized([&] {
        _service->SetCollectionEnabled(consent);
        VornLog::Log(TAG, consent ? "Collection enabled" : "Collection disabled");
    });
}

void AppEventsWrapper::IfInitialized(const std::function<void()>& call) const {
    try {
        if (_isInitialized)
            call();
    } catch (const std::exception& error) {
        VornLog::LogWarning(TAG, error.what());
    }
}

} // namespace VornGames::Framework::Analytics
