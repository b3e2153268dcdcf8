#include "content/addressables/AddressableService.h"

#include "backend/assets/IAssetsProvider.h"
#include "backend/library/assets/AssetCache.h"
#include "engine/assets/AssetFiles.h"
#include "engine/base/ScopeExit.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Application.h"
#include "framework/logging/VornLog.h"

namespace Content {

using namespace VornGames::Framework;

namespace {

constexpr std::string_view PackagedCatalog = "catalog.json";
constexpr std::string_view PackagedCatalogHash = "catalog.hash";

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "an unknown error";
    }
}

void Discard(const std::vector<std::string>& paths) {
    std::error_code ignored;
    for (const std::string& path : paths) {
        if (!path.empty())
            std::filesystem::remove(path, ignored);
    }
}

} // namespace

std::string AddressableService::GetCatalogName() {
    return "catalog_default_" + Application::Get().Version + ".json";
}

std::string AddressableService::GetCatalogHashName() {
    return "catalog_default_" + Application::Get().Version + ".hash";
}

std::filesystem::path AddressableService::GetCatalogLocation() {
    return Halyx::AssetCache::GetFolder();
}

Task<> AddressableService::InitAsync() {
    return _settings->selfInitialize ? InitializeInternal() : Task<>::Completed();
}

Task<> AddressableService::InitializeInternal() {
    _gateway = _container->Resolve<IVornFrameworkGateway>();
    _bundles = _container->Resolve<HalyxBundleProvider>();
    _cts.emplace();
    if (!co_await LoadCatalogFromHalyx("", ""))
        co_return;
    PreloadDependencies();
}

void AddressableService::PreloadDependencies() {
    for (const std::string& label : _settings->preloadLabels)
        DownloadAddressables(label).Forget();
}

Task<bool> AddressableService::LoadCatalogFromHalyx(std::string catalog, std::string catalogHash) {
    ReadMainCatalog(catalog.empty() ? GetCatalogName() : catalog,
                    catalogHash.empty() ? GetCatalogHashName() : catalogHash);
    _isCatalogReady = true;
    co_return true;
}

void AddressableService::ReadMainCatalog(const std::string& catalog, const std::string& catalogHash) {
    const std::filesystem::path folder = GetCatalogLocation();
    const std::optional<std::string> text = Files::Read(folder / catalog);
    const std::optional<std::string> hash = Files::Read(folder / catalogHash);
    if (text && hash) {
        try {
            _catalog = ContentCatalog::Parse(*text, *hash);
            return;
        } catch (const DataError& error) {
            Log::Warning("[Vorn/{}]: the cached catalogue is thrown away: {}", TAG, error.what());
            Discard({(folder / catalog).string(), (folder / catalogHash).string()});
        }
    }
    // The packaged copy is the build's own; if it is broken, so is the game.
    _catalog = ContentCatalog::Parse(AssetFiles::Read(PackagedCatalog), AssetFiles::Read(PackagedCatalogHash));
}

Task<const Asset*> AddressableService::LoadAssetOf(std::string key, CancellationToken token, AssetType type) {
    co_await Wait::Until([this] { return _cts.has_value(); }, token);
    const CancellationSource linked = CancellationSource::LinkedTo({token, _cts->GetToken()});
    co_await Wait::Until([this] { return _isCatalogReady; }, linked.GetToken());
    if (const auto cached = _cache.find(key); cached != _cache.end())
        co_return type.isA(cached->second.asset) ? cached->second.asset : nullptr;

    auto operation = _loadOperations.find(key);
    if (operation == _loadOperations.end() || operation->second.IsDone())
        operation = _loadOperations.insert_or_assign(key, LoadAssetInternal(key, type)).first;
    const Asset* asset = co_await operation->second.WithCancellation(linked.GetToken());
    co_return asset&& type.isA(asset) ? asset : nullptr;
}

Task<const Asset*> AddressableService::LoadAssetInternal(std::string key, AssetType type) {
    const CancellationToken token = _cts->GetToken();
    for (int attempt = 0;; ++attempt) {
        std::exception_ptr failure;
        try {
            const Asset* asset = co_await ValidateAndLoadAsset(key, type, token);
            const CatalogEntry* entry = _catalog.Find(key);
            if (asset && entry)
                _cache.insert_or_assign(key, Handle{.asset = asset, .bundle = entry->bundle});
            co_return asset;
        } catch (...) {
            failure = std::current_exception();
        }
        if (IsCancellation(failure)) {
            Log::Info("[Vorn/{}]: Loading operation canceled with assetKey {}!\n{}", TAG, key, Describe(failure));
            std::rethrow_exception(failure);
        }
        Log::Error("[Vorn/{}]: Received exception when loading asset, will retry {}\n{}", TAG, key, Describe(failure));
        if (attempt >= RetryLimit)
            std::rethrow_exception(failure);
    }
}

Task<const Asset*> AddressableService::ValidateAndLoadAsset(std::string key, AssetType type, CancellationToken token) {
    if (!IsKeyValid(key)) {
        Common::VornLog::Log(TAG, fmt::format("Addressable key({}) is not valid!", key));
        throw InvalidKeyError{fmt::format("Asset with key '{}' is not valid.", key)};
    }
    const CatalogEntry entry = *_catalog.Find(key);
    if (!entry.bundle.empty() && !co_await ProvideBundle(entry.bundle, token)) {
        Log::Warning("[Vorn/{}]: {} is not loaded, since its bundle {} could not be had", TAG, key, entry.bundle);
        co_return nullptr;
    }
    co_return type.find(entry.asset);
}

Task<bool> AddressableService::ProvideBundle(std::string name, CancellationToken token) {
    const CatalogBundle* bundle = _catalog.FindBundle(name);
    co_return bundle&& co_await _bundles->Provide(name, *bundle).WithCancellation(token);
}

Task<bool> AddressableService::DownloadAddressables(std::string label) {
    std::set<std::string> bundles;
    for (const std::string& key : _catalog.GetKeysWithLabel(label)) {
        if (const std::string& bundle = _catalog.Find(key)->bundle; !bundle.empty())
            bundles.insert(bundle);
    }
    bool isComplete = true;
    for (const std::string& bundle : bundles)
        isComplete = co_await ProvideBundle(bundle, _cts->GetToken()) && isComplete;
    Log::Info("[Vorn/{}]: Download operation done.", TAG);
    co_return isComplete;
}

Task<bool> AddressableService::LoadContentCatalog(std::string catalog, std::string catalogHash) {
    if (_contentCatalogs.contains(catalog))
        co_return true;
    auto operation = _loadContentCatalogOperations.find(catalog);
    if (operation == _loadContentCatalogOperations.end() || operation->second.IsDone())
        operation =
            _loadContentCatalogOperations.insert_or_assign(catalog, FetchContentCatalog(catalog, catalogHash)).first;
    // A copy: the fetch takes itself out of the map as it ends, before it wakes those who wait for it.
    const Task<bool> load = operation->second;
    co_return co_await load;
}

Task<bool> AddressableService::FetchContentCatalog(std::string catalog, std::string catalogHash) {
    const ScopeExit forget{[this, catalog] { _loadContentCatalogOperations.erase(catalog); }};
    co_await Wait::Until([this] { return _cts.has_value(); });
    const Ref<VornHalyx::IAssetsProvider> assets = _gateway->Services.Assets;
    const VornHalyx::CloudData result = co_await assets->Load({catalog, catalogHash}, {}, _cts->GetToken());
    if (result.ErrorCode) {
        Log::Error("[Vorn/{}]: [{}]: {}", TAG, EnumName(*result.ErrorCode), result.ErrorMessage);
        co_return false;
    }
    const std::vector<std::string> paths{assets->GetPath(catalog), assets->GetPath(catalogHash)};
    try {
        const std::optional<std::string> text = Files::Read(paths[0]);
        const std::optional<std::string> hash = Files::Read(paths[1]);
        if (!text || !hash)
            throw DataError{"it is not in the cache"};
        _catalog.Merge(ContentCatalog::Parse(*text, *hash));
    } catch (const DataError& error) {
        Log::Error("[Vorn/{}]: the catalogue {} is thrown away: {}", TAG, catalog, error.what());
        Discard(paths);
        co_return false;
    }
    _contentCatalogs.insert(catalog);
    co_return true;
}

void AddressableService::Release(std::string_view key) {
    const auto cached = _cache.find(key);
    if (cached == _cache.end())
        return;
    const std::string bundle = cached->second.bundle;
    _cache.erase(cached);
    ReleaseBundleIfUnused(bundle);
}

void AddressableService::ReleaseAll() {
    std::set<std::string> bundles;
    for (const auto& [key, handle] : _cache)
        bundles.insert(handle.bundle);
    _cache.clear();
    for (const std::string& bundle : bundles)
        ReleaseBundleIfUnused(bundle);
}

void AddressableService::ReleaseBundleIfUnused(const std::string& bundle) {
    if (bundle.empty() || !_bundles)
        return;
    if (std::ranges::none_of(_cache, [&](const auto& entry) { return entry.second.bundle == bundle; }))
        _bundles->Release(bundle);
}

void AddressableService::BeforeDispose() {
    if (_cts)
        _cts->Cancel();
}

void AddressableService::Dispose() {
    _isCatalogReady = false;
    ReleaseAll();
    _contentCatalogs.clear();
    _catalog = {};
    if (_bundles)
        _bundles->ReleaseAll();
}

} // namespace Content
