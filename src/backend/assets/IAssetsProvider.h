#pragma once

#include "backend/library/assets/Assets.h"

namespace VornGames::Framework::VornHalyx {

/// How a load of assets ended.
struct CloudData {
    /// Empty for all.
    Halyx::AssetNames AssetsRequested;
    Halyx::AssetPaths AssetsLoaded;
    Halyx::AssetNames AssetsMissing;
    /// Absent on success.
    std::optional<Halyx::Assets::ErrorCode> ErrorCode;
    std::string ErrorMessage;
};

/// The files that the backend publishes. They stay cached between runs, in `Halyx::AssetCache::GetFolder()`.
/// A token ends the wait, not the download; a restart cancels the tasks, and the download resumes when asked for again.
class IAssetsProvider {
public:
    virtual ~IAssetsProvider() = default;

    virtual bool IsReady() const = 0;
    /// Whether the list of assets has come from the backend in this run.
    virtual bool IsMetaDataFetched() const = 0;
    /// The last list that came, in this run or an earlier one.
    virtual const Halyx::AssetInfos& GetMetaData() = 0;
    virtual Halyx::AssetNames GetNames() = 0;
    /// Of the cached file; empty when there is none. Works before the service is ready.
    virtual std::string GetPath(std::string_view assetName) const = 0;

    /// Downloads those that are not cached yet. Failure is told by the result.
    virtual Task<CloudData> Load(Halyx::AssetNames assets, Halyx::Assets::ProgressCallback onProgress = {},
                                 CancellationToken token = {}) = 0;
    Task<CloudData> LoadAll(Halyx::Assets::ProgressCallback onProgress = {}, CancellationToken token = {}) {
        return Load({}, std::move(onProgress), std::move(token));
    }
    /// Fetches the list again. False if it did not come.
    virtual Task<bool> LoadMetaData(CancellationToken token = {}) = 0;
    /// Does something once for each version of the game. Gives the names of the files deleted.
    virtual Task<Halyx::AssetNames> RemoveObsoleteAssets() = 0;
};

} // namespace VornGames::Framework::VornHalyx
