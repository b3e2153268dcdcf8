#pragma once

#include "engine/Prelude.h"
#include "framework/logging/VornLog.h"
#include "framework/settings/SettingsRecords.h"

namespace VornGames::Framework {

/// What a build of the game is given: who it is, its keys and its ad units. Authored in data/framework_settings.json;
/// the container holds a copy, which the composition root completes with the server's address and secret.
class VornFrameworkSettings : public Asset {
public:
    /// Whether the game asks for leave to notify, or the framework does from `SessionCountToAuthorize` on.
    enum class AuthorizationTypeEnum { Manual, AutoWithSession };
    DESCRIBE_NESTED_ENUM(AuthorizationTypeEnum, Manual, AutoWithSession)

    struct UserPropertyData {
        std::string UserPropertyKey;

        DESCRIBE(UserPropertyData, (), UserPropertyKey)
    };

    static constexpr Color LoadingScreenBackground{0.14f, 0.13f, 0.13f, 1};

    std::string ProductName;
    /// The game's id in the store, as in "com.studio.game".
    std::string ApplicationIdentifier;
    std::string AppleStoreId;
    /// The game's page in the store; "{0}" stands for its id there.
    Common::VornPlatformSpecificString StorePageFormat;

    /// Where every backend request goes, without a final slash.
    std::string ServerUrl;
    /// Seconds that a request of the client library may take. The start-up waits for the login as long as this, so
    /// a server that takes connections and never answers holds a player up for that long and no longer.
    double RequestTimeout = 30;
    SerializableEnvironmentInfo environmentInfo;

    Common::VornLogLevel LogLevel = Common::VornLogLevel::DEBUG;
    Framework::AnalyticsSdkKeys AnalyticsSdkKeys;
    std::vector<ReachLevelEvent> ReachLevelEvents;
    std::vector<ReachDayEvent> ReachDayEvents;
    /// Set on the device, and never taken from the remote configuration.
    std::vector<UserPropertyData> DefaultUserProperties;

    Common::VornPlatformSpecificString MobileAdsApplicationId;
    std::string MediationSdkKey;
    AdUnitDetails MediationSdkAdUnits;
    /// Empty for no cross-promotion.
    std::vector<Common::VornPlatformSpecificString> PortfolioAdUnits;

    AuthorizationTypeEnum AuthorizationType = AuthorizationTypeEnum::AutoWithSession;
    int SessionCountToAuthorize = 2;
    bool RegisterForRemoteNotifications = false;

    // For packaging the game; it reads none of these.
    std::string gradleVersion;
    std::vector<std::string> AlternateIconPaths;
    std::vector<std::string> AlternateIcons;

    /// A copy of the authored settings that may be changed.
    static Owned<VornFrameworkSettings> LoadCopy();

    const std::string& GetEnvironment() const { return environmentInfo.Environment; }
    const std::string& GetClientId() const { return environmentInfo.AppId; }
    const std::string& GetClientSecret() const { return environmentInfo.ClientSecret; }

    /// This game's page in this platform's store.
    std::string GetStoreUrl() const;
    std::string GetStoreUrl(std::string_view storeId) const;

private:
    DESCRIBE(VornFrameworkSettings, (Asset), ProductName, ApplicationIdentifier, AppleStoreId, StorePageFormat,
             ServerUrl, RequestTimeout, environmentInfo, LogLevel, AnalyticsSdkKeys, ReachLevelEvents, ReachDayEvents,
             DefaultUserProperties, MobileAdsApplicationId, MediationSdkKey, MediationSdkAdUnits, PortfolioAdUnits,
             AuthorizationType, SessionCountToAuthorize, RegisterForRemoteNotifications, gradleVersion,
             AlternateIconPaths, AlternateIcons)
};

} // namespace VornGames::Framework
