#pragma once

#include "backend/configuration/IAppConfigurationProvider.h"
#include "backend/library/configuration/AppConfiguration.h"
#include "backend/session/ISessionProvider.h"
#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework::VornHalyx {

/// Fetches the remote configuration, and falls back on the last one that arrived.
class HalyxAppConfiguration : public Object,
                              public IAppConfigurationProvider,
                              public IAppConfigurationInitializer,
                              public IVornFrameworkDisposable {
public:
    static constexpr const char* SaveKey = "HalyxAppConfiguration.Cache.save";

    /// Told the ids of the rules that matched this player, after each fetch.
    Callback<const std::vector<std::string>&> OnRulesFetched;

    explicit HalyxAppConfiguration(Ref<ISessionProvider> sessionService) : _sessionService(std::move(sessionService)) {}

    /// Sets a document and raises `OnConfigSet` in any case, but fails unless it came from the backend in time.
    Task<> InitAsync() override;
    bool IsReady() const override { return _appConfiguration && _status == AppConfigStatus::Fetched; }
    void Dispose() override;

    AppConfigStatus GetCurrentAppConfigStatus() const override { return _status; }
    int GetConfigsHashcode() const override { return _hashcode; }
    const Json* FindEntry(std::string_view name) const override;

private:
    Task<> FetchFromServer();
    void Accept(const Halyx::AppConfiguration::ConfigurationDetails& details);
    void GetFromLocal();
    void SetDocument(Json document, AppConfigStatus status);

    Ref<ISessionProvider> _sessionService;
    Owned<Halyx::AppConfiguration> _appConfiguration;
    CancellationSource _fetchSource;
    Json _document = Json::object();
    AppConfigStatus _status = AppConfigStatus::None;
    int _hashcode = 0;
};

} // namespace VornGames::Framework::VornHalyx
