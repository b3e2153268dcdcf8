#pragma once

#include "framework/analytics/ImpressionData.h"
#include "framework/settings/SettingsRecords.h"

namespace VornGames::Framework::Analytics {

enum class ProgressionStatus { Start = 1, Complete, Fail };
DESCRIBE_ENUM(ProgressionStatus, Start, Complete, Fail)

struct DesignEvent {
    std::string eventName;
    std::optional<float> eventValue;
    Parameters customFields;

    DESCRIBE(DesignEvent, (), eventName, eventValue, customFields)
};

struct ProgressEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    /// One to three names, from the broadest to the narrowest.
    std::vector<std::string> progress;
    std::optional<int> score;
    Parameters customFields;

    DESCRIBE(ProgressEvent, (), status, progress, score, customFields)
};

struct AdEvent {
    AdAction adAction = AdAction::Undefined;
    AdType adType = AdType::Undefined;
    std::string mediationType;
    std::string placement;
    Parameters customFields;

    DESCRIBE(AdEvent, (), adAction, adType, mediationType, placement, customFields)
};

/// The outside service that takes design, progression and ad events.
class IAnalyticsSdk {
public:
    struct Keys {
        std::string gameKey;
        std::string secretKey;
    };

    OrderedMap<Common::RuntimePlatform, Keys> platforms;
    bool usesBuildNumber = false;
    /// Whether it reports frame rates and errors of its own accord.
    bool submitsDiagnostics = true;
    bool logsInformation = true;

    virtual ~IAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void Send(const DesignEvent& event) = 0;
    virtual void Send(const ProgressEvent& event) = 0;
    virtual void Send(const AdEvent& event) = 0;
};

} // namespace VornGames::Framework::Analytics
