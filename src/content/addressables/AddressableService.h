#pragma once

#include "content/addressables/AddressableServiceSettings.h"
#include "content/addressables/IAddressableService.h"
#include "content/catalog/ContentCatalog.h"
#include "content/delivery/HalyxBundleProvider.h"
#include "framework/container/DiContainer.h"
#include "framework/gateway/IVornFrameworkGateway.h"

#include <filesystem>
#include <set>

namespace Content {

/// Loads assets by the keys of the content catalogue, keeps them until they are released, and has their bundles
/// brought into place first.
///
/// The main catalogue is read at start-up from the content cache folder, where `AddressableCatalogFixer` seeds the
/// packaged copy, and else from the packaged copy itself. With `useRemoteCatalog`, the backend's copy is then
/// downloaded into that folder and replaces it, unless it is malformed, too large, names paths that leave their
/// folder or does not match its hash: then one line says so, the catalogue that was in use stays, and its files are
/// put back. Loads of one key share one attempt; an attempt that failed or was cut short by a restart is not kept, so
/// the next caller starts afresh. A framework service: it lasts for the process, and starts again after each restart.
class AddressableService final : public Object,
                                 public IAddressableService,
                                 public VornGames::Framework::IVornExternalInitializable,
                                 public VornGames::Framework::IVornDisposable {
public:
    static constexpr std::string_view TAG = "AddressableService";
    /// A failed attempt at a key is tried again this often.
    static constexpr int RetryLimit = 3;

    /// The main catalogue's file names in the content cache folder, for this version of the game.
    static std::string GetCatalogName();
    static std::string GetCatalogHashName();
    /// Where the backend keeps what it downloads.
    static std::filesystem::path GetCatalogLocation();

    AddressableService(const AddressableServiceSettings* settings, Ref<VornGames::Framework::DiContainer> container)
        : _settings(settings), _container(std::move(container)) {}

    Task<> InitAsync() override;
    void BeforeDispose() override;
    void Dispose() override;

    bool IsCatalogReady() const override { return _isCatalogReady; }
    void Initialize() override { InitializeInternal().Forget(); }
    Task<bool> LoadCatalogFromHalyx(std::string catalog, std::string catalogHash) override;
    Task<bool> LoadContentCatalog(std::string catalog, std::string catalogHash) override;
    bool IsCached(std::string_view key) const override { return _cache.contains(key); }
    void Release(std::string_view key) override;
    void ReleaseAll() override;

protected:
    Task<const Asset*> LoadAssetOf(std::string key, CancellationToken token, AssetType type) override;
    Task<bool> Download(DownloadOperationReference request) override { return ConsentDownload(std::move(request)); }

private:
    /// An asset that is loaded, and the bundle that it holds in place.
    struct Handle {
        const Asset* asset;
        std::string bundle;
    };

    Task<> InitializeInternal();
    /// Starts fetching the bundles of the authored labels, and does not wait for them.
    void PreloadDependencies();
    bool IsKeyValid(std::string_view key) const { return _catalog.Find(key) != nullptr; }
    void ReadMainCatalog(const std::string& catalog, const std::string& catalogHash);
    static void HandleProgress(double bytesTotal, double bytesLoaded);
    /// Whether the backend's copy differs from the catalogue in use; it is taken in when it does.
    Task<> CheckCatalogUpdates(std::string catalog, std::string catalogHash);
    /// Whether the cache folder holds the main catalogue in use, both files as they were read.
    bool IsMainCatalogInCache(const std::string& catalog, const std::string& catalogHash) const;
    /// Takes the downloaded catalogue in if it is sound; else keeps the one in use and puts its files back.
    void UpdateCatalogs(const std::string& catalog, const std::string& catalogHash);
    void PutBackMainCatalog(const std::string& catalog, const std::string& catalogHash);
    /// The main catalogue in use with the extra ones on top.
    void UseMainCatalog(ContentCatalog main, std::string text, std::string hash);
    Task<bool> ConsentDownload(DownloadOperationReference request);
    std::set<std::string> GetBundlesOf(const DownloadOperationReference& request) const;
    std::vector<std::string> GetKeysOf(const DownloadOperationReference& request) const;
    /// Waits for the catalogue, then brings the request's bundles into place.
    Task<bool> DownloadOperationCallbacks(DownloadOperationReference request);
    Task<const Asset*> LoadAssetInternal(std::string key, AssetType type);
    Task<const Asset*> ValidateAndLoadAsset(std::string key, AssetType type, CancellationToken token);
    Task<bool> FetchContentCatalog(std::string catalog, std::string catalogHash);
    Task<bool> ProvideBundle(std::string name, CancellationToken token);
    /// Lets the bundle be looked for afresh once no cached key holds it.
    void ReleaseBundleIfUnused(const std::string& bundle);

    const AddressableServiceSettings* _settings;
    Ref<VornGames::Framework::DiContainer> _container;
    Ref<VornGames::Framework::IVornFrameworkGateway> _gateway;
    Ref<HalyxBundleProvider> _bundles;
    /// Made by each start-up; cancelled by a restart.
    std::optional<CancellationSource> _cts;
    ContentCatalog _catalog;
    /// The main catalogue in use and its files' texts, which are put back when a download would spoil them.
    ContentCatalog _mainCatalog;
    std::string _mainCatalogText;
    std::string _mainCatalogHash;
    std::vector<ContentCatalog> _extraCatalogs;
    bool _isCatalogReady = false;
    /// The downloads that are running, each with its request.
    std::vector<std::pair<DownloadOperationReference, Task<bool>>> _downloadOperations;
    std::map<std::string, Task<const Asset*>, std::less<>> _loadOperations;
    std::map<std::string, Handle, std::less<>> _cache;
    std::set<std::string, std::less<>> _contentCatalogs;
    std::map<std::string, Task<bool>, std::less<>> _loadContentCatalogOperations;
};

} // namespace Content
