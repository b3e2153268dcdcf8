/*
 * Ties a model to the app configuration: Init loads an entry that is already fetched, then
 * subscribes so that later changes load it too, until Dispose.
 */
#include "framework/configs/HalyxConfig.h"

namespace VornGames::Framework::Configs {

HalyxConfig::HalyxConfig(std::string ruleName, std::string configName)
    : RuleName(std::move(ruleName)), ConfigName(std::move(configName)) {}

void HalyxConfig::Init() {
    // A second Init must not subscribe again. Without a provider _isInit stays false, so a later
    // Init can still succeed.
    if (_isInit || !AppConfiguration)
        return;
    _isInit = true;
    if (AppConfiguration->GetCurrentAppConfigStatus() == VornHalyx::AppConfigStatus::Fetched)
        LoadEntry();
    AppConfiguration->OnConfigSet.Subscribe(this, &HalyxConfig::LoadEntry);
}

void HalyxConfig::Dispose() {
    AppConfiguration.Unsubscribe(&VornHalyx::IAppConfigurationProvider::OnConfigSet, this);
    _isInit = false;
}

void HalyxConfig::LoadEntry() {
    const Json* entry = AppConfiguration->FindEntry(ConfigName);
    // A missing entry and a JSON null are treated alike: the data in force stays.
    if (entry && !entry->is_null()) {
        if (TakeEntry())
            Common::VornLog::Log(ConfigName, "GameParameterData from Halyx: {}", ToJsonText(GetConfigData()));
    } else {
        Common::VornLog::LogWarning(ConfigName, "Halyx data doesn't contain GameParameterData.");
    }
}

} // namespace VornGames::Framework::Configs
