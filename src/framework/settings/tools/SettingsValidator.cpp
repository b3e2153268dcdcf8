/*
 * Holds the required settings to their rules and gathers the failures in one result, rather than
 * stopping at the first. `ValidateAndLog` builds on `Validate`, turning its errors into a report
 * grouped by key.
 */
#include "framework/settings/tools/SettingsValidator.h"

namespace VornGames::Framework::SettingsValidator {

ValidationResult Validate(const VornFrameworkSettings& settings) {
    const std::string own = "VornFrameworkSettings";
    const std::string keys = "AnalyticsSdkKeys";
    ValidationResult result;
    // The store id is required only when running for iOS; elsewhere an empty one adds no error.
    if (Common::CurrentPlatform == Common::RuntimePlatform::IPhonePlayer)
        result.Check(own, "AppleStoreId", settings.AppleStoreId, VornRequiredString{});
    result.Check(own, "MobileAdsApplicationId", settings.MobileAdsApplicationId, VornRequiredString{});
    result.Check(own, "environmentInfo", settings.environmentInfo, VornRequiredEnvironment{});
    result.Check(keys, "GameKey", settings.AnalyticsSdkKeys.GameKey, VornRequiredString{});
    result.Check(keys, "SecretKey", settings.AnalyticsSdkKeys.SecretKey, VornRequiredString{});
    result.Check(own, "MediationSdkKey", settings.MediationSdkKey, VornRequiredString{});
    return result;
}

bool ValidateAndLog(const VornFrameworkSettings& settings) {
    const ValidationResult result = Validate(settings);
    std::string report;
    // For an empty `GameKey` the report has the line "--AnalyticsSdkKeys" and below it "----The
    // GameKey is empty or null."
    for (const auto& [key, messages] : result.Errors) {
        report += fmt::format("--{}\n", key);
        for (const std::string& message : messages)
            report += fmt::format("----{}\n", message);
    }
    if (result.IsValid())
        Log::Info("{} is valid for use.", settings.GetAssetName());
    else
        Log::Error("{} is invalid! Please check\n{}", settings.GetAssetName(), report);
    return result.IsValid();
}

} // namespace VornGames::Framework::SettingsValidator
