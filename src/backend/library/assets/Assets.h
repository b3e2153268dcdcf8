#pragma once

#include "backend/library/assets/AssetCache.h"
#include "backend/library/core/AsyncService.h"

namespace Halyx {

/// Asks the backend which files it publishes, and downloads them into the `AssetCache`, one at a time.
class Assets : public AsyncService {
public:
    enum class ErrorCode { ErrorAssetNotFound = -1, ErrorOther = -100 };
    DESCRIBE_NESTED_ENUM(ErrorCode, ErrorAssetNotFound, ErrorOther)

    /// How every task here fails.
    struct Error : std::runtime_error {
        Error(ErrorCode code, const std::string& message, AssetNames missing)
            : std::runtime_error(message), Code(code), Missing(std::move(missing)) {}

        ErrorCode Code;
        AssetNames Missing;
    };

    /// After each download: what is there, what is still to come, the bytes of all, and the bytes downloaded.
    using ProgressCallback = Callback<const AssetPaths&, const AssetNames&, double, double>;

    /// For a whole download; 0 for no limit. One that falls silent is aborted in any case.
    int ConnectionTimeoutSeconds = 0;

    Assets(Ref<Session> session, bool enableResume) : AsyncService(std::move(session)), _enableResume(enableResume) {}

    /// No names means all assets.
    Task<AssetInfos> LoadMetadata(AssetNames names = {});
    /// Stops at the first asset that cannot be had.
    Task<AssetPaths> Load(AssetNames names, ProgressCallback onProgress = {});
    /// Deletes the files that the backend no longer lists and that are not `spared`. Gives their names.
    Task<AssetNames> RemoveObsoleteAssets(AssetNames spared);

private:
    Task<bool> Download(AssetInfo asset);
    Task<bool> Transfer(AssetInfo asset);

    bool _enableResume;
    bool _isDownloading = false;
    AssetCache _cache;
};

} // namespace Halyx
