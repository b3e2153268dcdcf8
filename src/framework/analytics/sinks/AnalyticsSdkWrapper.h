#pragma once

#include "framework/analytics/ProgressionEvent.h"
#include "framework/analytics/sinks/IAnalyticsSdk.h"
#include "framework/settings/VornFrameworkSettings.h"

#include <variant>

namespace VornGames::Framework::Analytics {

/// Fits events to what the analytics SDK accepts, and keeps those that come before it has started.
class AnalyticsSdkWrapper : public Object {
public:
    explicit AnalyticsSdkWrapper(Ref<IAnalyticsSdk> sdk) : _sdk(std::move(sdk)) {}

    void PrepareAnalyticsSdk(const VornFrameworkSettings& settings);
    /// Starts the SDK, once, if there is consent. Returns whether it runs.
    bool Init(bool consent);
    /// Without consent every event is dropped, those that are waiting too.
    void SetConsent(bool consent);

    void TrackDesignEvent(std::string eventName, std::optional<float> eventValue = {}, Parameters extraParams = {});
    /// `progress` is up to three names, joined by '|'.
    void TrackProgressEvent(const ProgressionEvent& progressionEvent, const std::string& progress,
                            std::optional<int> score = {}, Parameters extraParams = {});
    void TrackAdEvent(AdAction action, AdType type, std::string mediationType, std::string placement,
                      Parameters customFields = {});

private:
    using AnalyticsSdkEvent = std::variant<DesignEvent, ProgressEvent, AdEvent>;

    void Accept(AnalyticsSdkEvent event);
    void Track(const AnalyticsSdkEvent& event);

    Ref<IAnalyticsSdk> _sdk;
    std::vector<AnalyticsSdkEvent> _queuedEvents;
    bool _isInitialized = false;
    bool _isEnabled = true;
};

} // namespace VornGames::Framework::Analytics
