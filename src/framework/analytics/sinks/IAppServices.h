#pragma once

// The platform's app services: one SDK that hosts app-event analytics and crash reporting.

#include "engine/Prelude.h"

namespace VornGames::Framework::Analytics {

class IAppServicesSdk {
public:
    virtual ~IAppServicesSdk() = default;

    /// What is still missing after it has mended what it can; nothing if all is there.
    virtual Task<std::optional<std::string>> CheckAndFixDependencies() = 0;
    virtual bool HasDefaultApp() const = 0;
};

class IAppEventsService {
public:
    using TextParameters = OrderedMap<std::string, std::string>;

    virtual ~IAppEventsService() = default;

    virtual void LogEvent(const std::string& name, const TextParameters& parameters) = 0;
    /// Numbers stay numbers.
    virtual void LogTypedEvent(const std::string& name, const OrderedMap<std::string, Json>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    /// These three go with every later report.
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

} // namespace VornGames::Framework::Analytics
