#pragma once

#include "framework/analytics/Parameters.h"
#include "framework/analytics/sinks/IAppServices.h"

namespace VornGames::Framework::Analytics {

/// Fits events to what the app-events service accepts. That service's failures are only warnings.
class AppEventsWrapper : public Object {
public:
    explicit AppEventsWrapper(Ref<IAppEventsService> service) : _service(std::move(service)) {}

    /// For when the app services are up. Events and properties that come earlier are dropped; a consent is not.
    void Init();

    void LogAppEvent(const std::string& key, const Parameters& parameters = {});
    void SetSceneView(const std::string& scene);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetConsent(bool consent);

private:
    void IfInitialized(const std::function<void()>& call) const;

    Ref<IAppEventsService> _service;
    std::optional<bool> _consent;
    bool _isInitialized = false;
};

} // namespace VornGames::Framework::Analytics
