/*
 * Turns catalogue keys into loaded assets and keeps the bundles they need in place. Start-up makes
 * a cancellation source, reads a main catalogue from the cache folder or the package, may replace
 * it with the backend's, and then raises the ready flag that loads and downloads wait for. A load
 * goes from the cache to a shared attempt per key, which provides the bundle before it looks for
 * the asset. Extra catalogues are merged over the main one. A restart cancels through
 * BeforeDispose, empties the state in Dispose, and leaves the next start-up to fill it again.
 */
#include "content/addressables/AddressableService.h"

#include "backend/HalyxException.h"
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

// An exception_ptr cannot be looked into directly, so the error is thrown again here just to reach
// its message.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "an unknown error";
    }
}

/// Refuses a file larger than any catalogue could be before reading a byte of it.
std::string ReadCatalogFile(const std::filesystem::path& path) {
    // The error_code overload does not throw for a missing file, so the failure can leave as a
    // DataError, the type that the callers catch in order to fall back.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw DataError{fmt::format("{} is not there", path.filename().string())};
    if (size > ContentCatalog::MaxSize)
        throw DataError{
            fmt::format("{} is {} bytes, more than {}", path.filename().string(), size, ContentCatalog::MaxSize)};
    if (std::optional<std::string> text = Files::Read(path))
        return std::move(*text);
    throw DataError{fmt::format("{} cannot be read", path.filename().string())};
}

/// Whether the file at that path, if there is one, holds exactly that text.
bool Holds(const std::string& path, const std::string& text) {
    std::error_code error;
    // The sizes are compared first, so a file of another length is ruled out without being read. A
    // read that fails gives an empty optional, which never equals the text.
    return !path.empty() && std::filesystem::file_size(path, error) == text.size() && !error &&
           Files::Read(path) == text;
}

// Errors are ignored because a file that is already gone is as good as removed.
void Discard(const std::vector<std::string>& paths) {
    std::error_code ignored;
    for (const std::string& path : paths) {
        if (!path.empty())
            std::filesystem::remove(path, ignored);
    }
}

} // namespace

// With the version in the name, as in catalog_default_1.4.2.json for version 1.4.2, a new build
// does not pick up the catalogue cached by the one before.
std::string AddressableService::GetCatalogName() {
    return "catalog_default_" + Application::Get().Version + ".json";
}

std::string AddressableService::GetCatalogHashName() {
    return "catalog_default_" + Application::Get().Version + ".hash";
}

std::filesystem::path AddressableService::GetCatalogLocation() {
    return Halyx::AssetCache::GetFolder();
}

// With selfInitialize off this completes at once, and loads wait until Initialize is called.
Task<> AddressableService::InitAsync() {
    return _settings->selfInitialize ? InitializeInternal() : Task<>::Completed();
}

Task<> AddressableService::InitializeInternal() {
    _gateway = _container->Resolve<IVornFrameworkGateway>();
    _bundles = _container->Resolve<HalyxBundleProvider>();
    // This comes after the gateway and the bundle provider are resolved, because waiting loads
    // take the presence of the source as the sign that start-up has begun. It also replaces the
    // source that a restart cancelled.
    _cts.emplace();
    try {
        // Empty names stand for this version's default files. A backend error is not caught here:
        // it leaves through the task, and the preloading is skipped.
        if (!co_await LoadCatalogFromHalyx("", ""))
            co_return;
    } catch (const OperationCancelled&) {
        co_return; // a restart: the next start-up reads the catalogue again
    }
    PreloadDependencies();
}

void AddressableService::PreloadDependencies() {
    if (!_settings->preloadLabels.empty())
        DownloadAddressables(_settings->preloadLabels, MergeMode::Union).Forget();
}

Task<bool> AddressableService::LoadCatalogFromHalyx(std::string catalog, std::string catalogHash) {
    if (catalog.empty())
        catalog = GetCatalogName();
    if (catalogHash.empty())
        catalogHash = GetCatalogHashName();
    // The local catalogue is read before anything is downloaded, so there is one to fall back on,
    // and its texts are at hand to compare with the files that the download may overwrite.
    ReadMainCatalog(catalog, catalogHash);
    if (!_settings->useRemoteCatalog) {
        _isCatalogReady = true;
        co_return true;
    }
    const Halyx::Assets::ProgressCallback onProgress{this, [](const Halyx::AssetPaths&, const Halyx::AssetNames&,
                                                              double total,
                                                              double loaded) { HandleProgress(total, loaded); }};
    const VornHalyx::CloudData result =
        co_await _gateway->Services.Assets->Load({catalog, catalogHash}, onProgress, _cts->GetToken());
    if (result.ErrorCode) {
        // Loads go on with the catalogue in use; the loading step tries the start-up again. A download cut short
        // between the catalogue and its hash leaves two files that do not belong together, so they are put back.
        _isCatalogReady = true;
        if (!IsMainCatalogInCache(catalog, catalogHash))
            PutBackMainCatalog(catalog, catalogHash);
        Log::Error("[Vorn/{}]: [{}]: {}", TAG, EnumName(*result.ErrorCode), result.ErrorMessage);
        throw VornHalyx::HalyxException<Halyx::Assets::ErrorCode>(*result.ErrorCode, result.ErrorMessage);
    }
    // The flag goes up only after this check, so that loads held back during start-up look their
    // keys up in the updated catalogue.
    co_await CheckCatalogUpdates(catalog, catalogHash);
    _isCatalogReady = true;
    co_return true;
}

void AddressableService::HandleProgress(double bytesTotal, double bytesLoaded) {
    // A total of 0 would make the division meaningless, so nothing is logged until the size is
    // known; 50 of 200 bytes gives 25.
    if (bytesTotal > 0)
        Log::Info("[Vorn/{}]: Percent: {}", TAG, bytesLoaded / bytesTotal * 100);
}

Task<> AddressableService::CheckCatalogUpdates(std::string catalog, std::string catalogHash) {
    // The files are compared with the texts in memory, so an unchanged catalogue is neither parsed
    // nor merged again.
    if (!IsMainCatalogInCache(catalog, catalogHash))
        UpdateCatalogs(catalog, catalogHash);
    co_return;
}

bool AddressableService::IsMainCatalogInCache(const std::string& catalog, const std::string& catalogHash) const {
    const Ref<VornHalyx::IAssetsProvider> assets = _gateway->Services.Assets;
    return Holds(assets->GetPath(catalog), _mainCatalogText) && Holds(assets->GetPath(catalogHash), _mainCatalogHash);
}

void AddressableService::UpdateCatalogs(const std::string& catalog, const std::string& catalogHash) {
    const Ref<VornHalyx::IAssetsProvider> assets = _gateway->Services.Assets;
    try {
        std::string text = ReadCatalogFile(assets->GetPath(catalog));
        std::string hash = ReadCatalogFile(assets->GetPath(catalogHash));
        // Parsing comes before any member changes, so a catalogue that is refused here leaves the
        // one in use untouched.
        ContentCatalog updated = ContentCatalog::Parse(text, hash);
        UseMainCatalog(std::move(updated), std::move(text), std::move(hash));
        Log::Info("[Vorn/{}]: the main catalogue is updated from the backend", TAG);
        return;
    } catch (const DataError& error) {
        Log::Warning("[Vorn/{}]: the backend's catalogue {} is refused, and the one in use stays: {}", TAG, catalog,
                     error.what());
    }
    PutBackMainCatalog(catalog, catalogHash);
}

void AddressableService::PutBackMainCatalog(const std::string& catalog, const std::string& catalogHash) {
    // So that the next start-up finds the catalogue in use rather than the spoilt one.
    const std::filesystem::path folder = GetCatalogLocation();
    try {
        Files::WriteAtomically(folder / catalog, _mainCatalogText);
        Files::WriteAtomically(folder / catalogHash, _mainCatalogHash);
    } catch (const FileError&) {
        // If either write fails, both files go. The next start-up then finds neither and reads the
        // packaged copy, instead of meeting a catalogue with another one's hash.
        Discard({(folder / catalog).string(), (folder / catalogHash).string()});
    }
}

void AddressableService::ReadMainCatalog(const std::string& catalog, const std::string& catalogHash) {
    const std::filesystem::path folder = GetCatalogLocation();
    // One file of the two is enough to enter: the missing partner then raises a DataError, and the
    // file left on its own is cleared away.
    if (std::filesystem::exists(folder / catalog) || std::filesystem::exists(folder / catalogHash)) {
        try {
            std::string text = ReadCatalogFile(folder / catalog);
            std::string hash = ReadCatalogFile(folder / catalogHash);
            ContentCatalog cached = ContentCatalog::Parse(text, hash);
            UseMainCatalog(std::move(cached), std::move(text), std::move(hash));
            return;
        } catch (const DataError& error) {
            Log::Warning("[Vorn/{}]: the cached catalogue is thrown away: {}", TAG, error.what());
            Discard({(folder / catalog).string(), (folder / catalogHash).string()});
        }
    }
    // The packaged copy is the build's own; if it is broken, so is the game.
    std::string text = AssetFiles::Read(PackagedCatalog);
    std::string hash = AssetFiles::Read(PackagedCatalogHash);
    ContentCatalog packaged = ContentCatalog::Parse(text, hash);
    UseMainCatalog(std::move(packaged), std::move(text), std::move(hash));
}

void AddressableService::UseMainCatalog(ContentCatalog main, std::string text, std::string hash) {
    _mainCatalog = std::move(main);
    _mainCatalogText = std::move(text);
    _mainCatalogHash = std::move(hash);
    // The merged catalogue is built anew from the main one, so entries of a replaced main
    // catalogue do not linger, and the extras already loaded are laid on top again in the order
    // they came.
    _catalog = _mainCatalog;
    for (const ContentCatalog& extra : _extraCatalogs)
        _catalog.Merge(extra);
}

// Answers from the cache if it can, and otherwise joins or starts the one attempt for the key. An
// asset of another type than the one asked for gives null.
Task<const Asset*> AddressableService::LoadAssetOf(std::string key, CancellationToken token, AssetType type) {
    // The source has to exist before the next line can link to its token.
    co_await Wait::Until([this] { return _cts.has_value(); }, token);
    // Either the caller or a restart can end the waits below.
    const CancellationSource linked = CancellationSource::LinkedTo({token, _cts->GetToken()});
    co_await Wait::Until([this] { return _isCatalogReady; }, linked.GetToken());
    if (const auto cached = _cache.find(key); cached != _cache.end())
        co_return type.isA(cached->second.asset) ? cached->second.asset : nullptr;

    // A running attempt is shared. A finished one is replaced, since a success would have been
    // found in the cache above, and what remains is a null, a failure or an asset released since.
    auto operation = _loadOperations.find(key);
    if (operation == _loadOperations.end() || operation->second.IsDone())
        operation = _loadOperations.insert_or_assign(key, LoadAssetInternal(key, type)).first;
    // The caller's token is not passed to the shared attempt, which runs on the service's own
    // token because others may be waiting for it too.
    const Asset* asset = co_await operation->second.WithCancellation(linked.GetToken());
    // The attempt may have been started by a caller who wanted another type, so the result is
    // checked against this one.
    co_return asset&& type.isA(asset) ? asset : nullptr;
}

Task<const Asset*> AddressableService::LoadAssetInternal(std::string key, AssetType type) {
    const CancellationToken token = _cts->GetToken();
    // Attempts count from 0 and the limit is tested after a failure, so with a RetryLimit of 3 a
    // key is tried at most four times: attempts 0, 1, 2 and 3.
    for (int attempt = 0;; ++attempt) {
        std::exception_ptr failure;
        try {
            const Asset* asset = co_await ValidateAndLoadAsset(key, type, token);
            // The entry is looked up after the wait, since the catalogue may have changed
            // meanwhile. A null asset is not cached, so a later call tries again.
            const CatalogEntry* entry = _catalog.Find(key);
            if (asset && entry)
                _cache.insert_or_assign(key, Handle{.asset = asset, .bundle = entry->bundle});
            co_return asset;
        } catch (...) {
            failure = std::current_exception();
        }
        // A cancellation is passed on at once; trying again with the same cancelled token would be
        // pointless.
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
    // This is a copy, because the catalogue can be replaced or merged into while the bundle is
    // awaited, and a pointer into it might not outlast that.
    const CatalogEntry entry = *_catalog.Find(key);
    // A bundle that cannot be had gives null instead of an exception, so LoadAssetInternal does
    // not try again. An entry without a bundle goes straight to the asset.
    if (!entry.bundle.empty() && !co_await ProvideBundle(entry.bundle, token)) {
        Log::Warning("[Vorn/{}]: {} is not loaded, since its bundle {} could not be had", TAG, key, entry.bundle);
        co_return nullptr;
    }
    co_return type.find(entry.asset);
}

Task<bool> AddressableService::ProvideBundle(std::string name, CancellationToken token) {
    // A name that the catalogue does not list gives false without asking the provider.
    const CatalogBundle* bundle = _catalog.FindBundle(name);
    co_return bundle&& co_await _bundles->Provide(name, *bundle).WithCancellation(token);
}

Task<bool> AddressableService::ConsentDownload(DownloadOperationReference request) {
    // Finished downloads are swept out here, at the next request, and not as they end. What is
    // left is running, and an equal request gets the same task.
    std::erase_if(_downloadOperations, [](const auto& operation) { return operation.second.IsDone(); });
    for (const auto& [running, download] : _downloadOperations) {
        if (running.Same(request))
            return download;
    }
    Task<bool> download = DownloadOperationCallbacks(request);
    // A download that is done already has nothing left to share, so it is not listed.
    if (!download.IsDone())
        _downloadOperations.emplace_back(std::move(request), download);
    return download;
}

Task<bool> AddressableService::DownloadOperationCallbacks(DownloadOperationReference request) {
    // The token is taken after this wait, so that it belongs to the start-up that made the
    // catalogue ready.
    co_await Wait::Until([this] { return _cts.has_value() && _isCatalogReady; });
    const CancellationToken token = _cts->GetToken();
    bool isComplete = true;
    // Bundles are fetched one after another, and the await stands left of the && so that a failure
    // does not stop the rest: if the second of three fails, the third is still fetched and the
    // result is false.
    for (const std::string& bundle : GetBundlesOf(request))
        isComplete = co_await ProvideBundle(bundle, token) && isComplete;
    Log::Info("[Vorn/{}]: Download operation done.", TAG);
    co_return isComplete;
}

// The set makes keys that share a bundle count once. Keys that are unknown or have no bundle add
// nothing.
std::set<std::string> AddressableService::GetBundlesOf(const DownloadOperationReference& request) const {
    std::set<std::string> bundles;
    for (const std::string& key : GetKeysOf(request)) {
        if (const CatalogEntry* entry = _catalog.Find(key); entry && !entry->bundle.empty())
            bundles.insert(entry->bundle);
    }
    return bundles;
}

// A single reference comes before a single label, and that before the list of labels. If the first
// label has keys a and b and the second b and c, UseFirst gives a, b; Union gives a, b, b, c;
// Intersection gives b. UseFirst passes over labels without keys.
std::vector<std::string> AddressableService::GetKeysOf(const DownloadOperationReference& request) const {
    if (request._assetReference)
        return {request._assetReference->RuntimeKey};
    if (request._label)
        return _catalog.GetKeysWithLabel(*request._label);
    std::vector<std::string> keys;
    // An empty list of keys cannot tell the first label from an intersection that has already come
    // to nothing, and the latter has to stay empty.
    bool isFirst = true;
    for (const std::string& label : request._labels.value_or(std::vector<std::string>{})) {
        const std::vector<std::string> labelled = _catalog.GetKeysWithLabel(label);
        const auto isLabelled = [&](const std::string& key) {
            return std::ranges::find(labelled, key) != labelled.end();
        };
        switch (request._mergeMode) {
        case MergeMode::UseFirst:
            if (!labelled.empty())
                return labelled;
            break;
        case MergeMode::Union: keys.insert(keys.end(), labelled.begin(), labelled.end()); break;
        case MergeMode::Intersection:
            if (isFirst)
                keys = labelled;
            else
                std::erase_if(keys, [&](const std::string& key) { return !isLabelled(key); });
            break;
        }
        isFirst = false;
    }
    return keys;
}

Task<bool> AddressableService::LoadContentCatalog(std::string catalog, std::string catalogHash) {
    // Catalogues already merged are answered from this set, which Dispose clears so that they are
    // fetched again after a restart.
    if (_contentCatalogs.contains(catalog))
        co_return true;
    auto operation = _loadContentCatalogOperations.find(catalog);
    // A fetch that ends without suspending tries to erase its entry before it has been put into
    // the map, so a finished task can be left there; the IsDone test keeps it from being reused.
    if (operation == _loadContentCatalogOperations.end() || operation->second.IsDone())
        operation =
            _loadContentCatalogOperations.insert_or_assign(catalog, FetchContentCatalog(catalog, catalogHash)).first;
    // A copy: the fetch takes itself out of the map as it ends, before it wakes those who wait for it.
    const Task<bool> load = operation->second;
    co_return co_await load;
}

Task<bool> AddressableService::FetchContentCatalog(std::string catalog, std::string catalogHash) {
    // This runs on every way out, exceptions and cancellation included, so a failed fetch does not
    // block a later one.
    const ScopeExit forget{[this, catalog] { _loadContentCatalogOperations.erase(catalog); }};
    co_await Wait::Until([this] { return _cts.has_value(); });
    const Ref<VornHalyx::IAssetsProvider> assets = _gateway->Services.Assets;
    const VornHalyx::CloudData result = co_await assets->Load({catalog, catalogHash}, {}, _cts->GetToken());
    if (result.ErrorCode) {
        // An extra catalogue that cannot be had now, offline say, is asked for again by the next load, and its
        // users fall back on what ships with the game.
        Log::Warning("[Vorn/{}]: [{}]: {}", TAG, EnumName(*result.ErrorCode), result.ErrorMessage);
        co_return false;
    }
    const std::vector<std::string> paths{assets->GetPath(catalog), assets->GetPath(catalogHash)};
    try {
        const std::optional<std::string> text = Files::Read(paths[0]);
        const std::optional<std::string> hash = Files::Read(paths[1]);
        if (!text || !hash)
            throw DataError{"it is not in the cache"};
        // Parse throws before anything is added. The catalogue is kept by itself as well as
        // merged, because UseMainCatalog needs it when the main one is replaced.
        _extraCatalogs.push_back(ContentCatalog::Parse(*text, *hash));
        _catalog.Merge(_extraCatalogs.back());
    } catch (const DataError& error) {
        Log::Error("[Vorn/{}]: the catalogue {} is thrown away: {}", TAG, catalog, error.what());
        // Both files go even if only one is at fault, since a catalogue and its hash are of use
        // only together.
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
    // The name is copied because erasing the entry destroys the handle that holds it.
    const std::string bundle = cached->second.bundle;
    _cache.erase(cached);
    ReleaseBundleIfUnused(bundle);
}

void AddressableService::ReleaseAll() {
    std::set<std::string> bundles;
    // The names are gathered before the cache is cleared, and the bundles released after it,
    // because ReleaseBundleIfUnused keeps any bundle that a cached entry still names.
    for (const auto& [key, handle] : _cache)
        bundles.insert(handle.bundle);
    _cache.clear();
    for (const std::string& bundle : bundles)
        ReleaseBundleIfUnused(bundle);
}

void AddressableService::ReleaseBundleIfUnused(const std::string& bundle) {
    // The provider is null until the first start-up has resolved it, and assets outside bundles
    // have an empty name.
    if (bundle.empty() || !_bundles)
        return;
    // If two cached keys share a bundle, releasing the first leaves it in place and releasing the
    // second lets it go.
    if (std::ranges::none_of(_cache, [&](const auto& entry) { return entry.second.bundle == bundle; }))
        _bundles->Release(bundle);
}

void AddressableService::BeforeDispose() {
    // The cancelled source stays until the next start-up replaces it, so a load asked for in
    // between is linked to a cancelled token.
    if (_cts)
        _cts->Cancel();
}

void AddressableService::Dispose() {
    // The flag goes down first, so that the catalogue emptied below does not count as ready. The
    // main catalogue and its texts stay until the next start-up reads them anew.
    _isCatalogReady = false;
    ReleaseAll();
    _contentCatalogs.clear();
    _extraCatalogs.clear();
    _catalog = {};
    // ReleaseAll above reaches only the bundles of cached assets; this also covers those that were
    // downloaded ahead and that no cached key names.
    if (_bundles)
        _bundles->ReleaseAll();
}

} // namespace Content
