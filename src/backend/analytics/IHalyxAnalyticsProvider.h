/*
 * Sets the contract by which events and user properties reach the backend's analytics, apart from
 * the class that fulfils it.
 */
#pragma once

#include "framework/analytics/Parameters.h"

namespace VornGames::Framework::VornHalyx {

/// The backend's own analytics, one of the sinks behind `IVornAnalyticsProvider`.
class IHalyxAnalyticsProvider {
public:
    virtual ~IHalyxAnalyticsProvider() = default;

    virtual void TrackEvent(const std::string& eventName, const Analytics::Parameters& parameters) = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
    // To change several properties with a refresh, prefer one call of SetUserProperties, which
    // asks for the catalogue once instead of once for each.
    virtual void SetUserProperty(const std::string& property, const Json& value, bool refreshCatalog) = 0;
    virtual void SetUserProperties(const Analytics::Parameters& properties, bool refreshCatalog) = 0;
    virtual void LogPostInstallEvent(const std::string& eventName) = 0;
};

} // namespace VornGames::Framework::VornHalyx
