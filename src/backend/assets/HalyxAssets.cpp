/*
 * Downloads published files through a library object that InitAsync builds on the current session.
 * The list of assets has two sources: the copy in the preferences, read when first needed, and the
 * backend's answer, which replaces it in memory and in the preferences. A list that has come is
 * followed by a sweep of obsolete files, and only then counts as fetched. Library errors of a load
 * or a list fetch are logged and become results rather than exceptions.
 */
#include "backend/assets/HalyxAssets.h"

#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"
#include "framework/logging/VornLog.h"

namespace VornGames::Framework::VornHalyx {
namespace {

namespace VornLog = Common::VornLog;
using Halyx::AssetInfos;
using Halyx::AssetNames;
using Halyx::AssetPaths;
using AssetsError = Halyx::Assets::Error;

constexpr std::string_view TAG = "HalyxAssets";
constexpr const char* NotReady = "Assets service not ready yet!";

/// The game puts its packaged content catalogue into the folder itself, whether or not the backend has a newer one.
AssetNames GetSeededNames() {
    // For version "1.4.0" these are catalog_default_1.4.0.json and catalog_default_1.4.0.hash; the
    // pair of another version is not included.
    const std::string stem = "catalog_default_" + Application::Get().Version;
    return {stem + ".json", stem + ".hash"};
}

void LogFailedLoad(const CloudData& data) {
    VornLog::Log(TAG, "Assets download failed!");
    VornLog::Log(TAG, "Assets requested: {}", Serialize(data.AssetsRequested));
    VornLog::Log(TAG, "Assets failed: {}", Serialize(data.AssetsMissing));
    // The error code must be set, or value() throws; RunLoad fills it from the error it caught.
    VornLog::Log(TAG, "Assets status: {}", EnumName(data.ErrorCode.value()));
    VornLog::Log(TAG, "Assets message: {}", data.ErrorMessage);
}

} // namespace

Task<> HalyxAssets::InitAsync() {
    if (IsReady())
        co_return;
    try {
        _assets = Make<Halyx::Assets>(_sessionService->Get()->GetAdaptee(), true);
    } catch (const std::exception& error) {
        VornLog::Log(TAG, "Failed to initialize Halyx Assets: {}", error.what());
        throw;
    }
    // The service is ready before the list has come. Until then GetMetaData answers from the saved
    // copy.
    LoadMetaData().Forget();
}

const AssetInfos& HalyxAssets::GetMetaData() {
    // An absent value means that nothing has been read yet, which differs from an empty list.
    // Unreadable text becomes an empty list, so the dereference at the end is valid and the text
    // is not parsed again at each call.
    try {
        if (!_assetsMetaDatas)
            _assetsMetaDatas = Deserialize<AssetInfos>(System<Preferences>().GetString(SaveKey, "{}"));
    } catch (const DataError& error) {
        VornLog::Log(TAG, "Something went wrong: {}", error.what());
        _assetsMetaDatas.emplace();
    }
    return *_assetsMetaDatas;
}

AssetNames HalyxAssets::GetNames() {
    return Halyx::GetAssetNames(GetMetaData());
}

std::string HalyxAssets::GetPath(std::string_view assetName) const {
    return Halyx::AssetCache::AssetFileFullPath(assetName);
}

Task<CloudData> HalyxAssets::Load(AssetNames assets, Halyx::Assets::ProgressCallback onProgress,
                                  CancellationToken token) {
    return RunLoad(std::move(assets), std::move(onProgress)).WithCancellation(std::move(token));
}

Task<bool> HalyxAssets::LoadMetaData(CancellationToken token) {
    return RunLoadMetaData().WithCancellation(std::move(token));
}

// Call it once the service is ready, as it works directly on the library object. Library errors
// pass to the caller, and Sweep is the one that catches them here.
Task<AssetNames> HalyxAssets::RemoveObsoleteAssets() {
    const std::string& version = Application::Get().Version;
    // After an update from 1.4 to 1.5 the saved "1.4" differs, so the sweep runs and "1.5" is
    // stored; later calls under 1.5 return no names at once.
    if (System<Preferences>().GetString(CATALOG_VERSION_KEY) == version)
        co_return {};
    // Noted only once it has worked, so that a sweep cut short by the network is done at the next start.
    AssetNames removed = co_await _assets->RemoveObsoleteAssets(GetSeededNames());
    System<Preferences>().SetString(CATALOG_VERSION_KEY, version);
    co_return removed;
}

Task<CloudData> HalyxAssets::RunLoad(AssetNames assets, Halyx::Assets::ProgressCallback onProgress) {
    // Told as a failed result, so a caller handles a service that is not ready in the same way as
    // a failed download.
    if (!IsReady()) {
        VornLog::Log(TAG, NotReady);
        co_return {
            .AssetsRequested = assets, .ErrorCode = Halyx::Assets::ErrorCode::ErrorOther, .ErrorMessage = NotReady};
    }
    const auto report = [onProgress](const AssetPaths& downloaded, const AssetNames& loading, double total,
                                     double loaded) {
        VornLog::Log(TAG, "Assets progress report: {}/{}", loaded, total);
        VornLog::Log(TAG, "Assets downloading: {}", Serialize(loading));
        onProgress(downloaded, loading, total, loaded);
    };
    try {
        const AssetPaths paths = co_await _assets->Load(assets, {this, report});
        VornLog::Log(TAG, "Assets download succeeded!");
        VornLog::Log(TAG, "Assets downloaded: {}", Serialize(paths));
        co_return {assets, paths};
    } catch (const AssetsError& error) {
        // The loaded paths are left empty even if some files arrived. The error code is what tells
        // this result from a success.
        const CloudData failed{assets, {}, error.Missing, error.Code, error.what()};
        LogFailedLoad(failed);
        co_return failed;
    }
}

Task<bool> HalyxAssets::RunLoadMetaData() {
    if (!IsReady()) {
        VornLog::Log(TAG, NotReady);
        co_return false;
    }
    try {
        // The assignment happens only when the await succeeds, so after a failure the earlier list
        // is still in use.
        _assetsMetaDatas = co_await _assets->LoadMetadata();
    } catch (const AssetsError& error) {
        VornLog::Log(TAG, "Assets metadata download failed!");
        VornLog::Log(TAG, "Assets metadata failed: {}", error.what());
        co_return false;
    }
    const std::string text = Serialize(*_assetsMetaDatas);
    // Saved and flushed before the sweep, so that the new list is kept even if the run ends during
    // it.
    System<Preferences>().SetString(SaveKey, text);
    System<Preferences>().Flush();
    co_await Sweep();
    // Raised only now, so whoever sees the flag finds the list saved and the sweep over.
    _isMetaDataFetched = true;
    VornLog::Log(TAG, "Assets metadata download succeeded!");
    VornLog::Log(TAG, "Assets metadata downloaded: {}", text);
    co_return true;
}

// Keeps a library error of the sweep from breaking off RunLoadMetaData before it has raised its
// flag and returned true.
Task<> HalyxAssets::Sweep() {
    try {
        if (const AssetNames removed = co_await RemoveObsoleteAssets(); !removed.empty())
            VornLog::Log(TAG, "{} obsolete asset has been removed.", removed.size());
    } catch (const AssetsError& error) {
        VornLog::Log(TAG, "Removing obsolete assets has been failed!\n[{}]: {}", EnumName(error.Code), error.what());
    }
}

} // namespace VornGames::Framework::VornHalyx
