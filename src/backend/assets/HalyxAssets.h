/*
 * Offers quick queries, answered from memory, preferences or cache, beside the tasks that talk to
 * the backend. The session is taken in InitAsync and not at construction, so Dispose followed by
 * InitAsync moves the service onto a new session. The list of assets and the fetched flag are held
 * apart from the library object and stay as they are through a Dispose.
 */
#pragma once

#include "backend/assets/IAssetsProvider.h"
#include "backend/session/ISessionProvider.h"
#include "framework/lifecycle/Initializers.h"

namespace VornGames::Framework::VornHalyx {

/// Downloads assets with the current session, and remembers the list of them in the preferences.
class HalyxAssets : public Object,
                    public IAssetsProvider,
                    public IAssetsServiceInitializer,
                    public IVornFrameworkDisposable {
public:
    static constexpr const char* SaveKey = "HalyxAssets.Cache.save";
    static constexpr const char* CATALOG_VERSION_KEY = "halyx_asset_service_cached_catalog_version";

    explicit HalyxAssets(Ref<ISessionProvider> sessionService) : _sessionService(std::move(sessionService)) {}

    /// Asks for the list of assets, but does not wait for it.
    Task<> InitAsync() override;
    bool IsReady() const override { return bool{_assets}; }
    // Lets the next InitAsync build a new library object, where it would otherwise return early.
    // Until then loads report that the service is not ready.
    void Dispose() override { _assets.Reset(); }

    bool IsMetaDataFetched() const override { return _isMetaDataFetched; }
    const Halyx::AssetInfos& GetMetaData() override;
    Halyx::AssetNames GetNames() override;
    std::string GetPath(std::string_view assetName) const override;

    Task<CloudData> Load(Halyx::AssetNames assets, Halyx::Assets::ProgressCallback onProgress = {},
                         CancellationToken token = {}) override;
    Task<bool> LoadMetaData(CancellationToken token = {}) override;
    Task<Halyx::AssetNames> RemoveObsoleteAssets() override;

private:
    // Does the download itself, while Load only adds the token around it; RunLoadMetaData and
    // LoadMetaData are split in the same way.
    Task<CloudData> RunLoad(Halyx::AssetNames assets, Halyx::Assets::ProgressCallback onProgress);
    Task<bool> RunLoadMetaData();
    Task<> Sweep();

    Ref<ISessionProvider> _sessionService;
    Owned<Halyx::Assets> _assets;
    // Absent until the list is first asked for or fetched, which tells GetMetaData whether to read
    // the preferences.
    std::optional<Halyx::AssetInfos> _assetsMetaDatas;
    bool _isMetaDataFetched = false;
};

} // namespace VornGames::Framework::VornHalyx
