/*
 * Stands in for app services with answers that are ready at once, and passes events to an outbox
 * unless collection has been switched off.
 */
#pragma once

#include "framework/analytics/sinks/IAppServices.h"

namespace Standins {

/// App services that need nothing of the device, and whose events go to the outbox "app_events".
class LocalAppEvents : public Object,
                       public VornGames::Framework::Analytics::IAppServicesSdk,
                       public VornGames::Framework::Analytics::IAppEventsService {
public:
    Task<std::optional<std::string>> CheckAndFixDependencies() override { co_return std::nullopt; }
    bool HasDefaultApp() const override { return true; }

    void LogEvent(const std::string& name, const TextParameters& parameters) override;
    void LogTypedEvent(const std::string& name, const OrderedMap<std::string, Json>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    // Takes effect from the next event on; records already in the outbox stay there.
    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }

private:
    void Record(const std::string& name, const Json& parameters) const;

    // On from the start, so events sent before anyone calls SetCollectionEnabled are recorded.
    bool _isCollecting = true;
};

} // namespace Standins
