#pragma once

#include "backend/library/assets/AssetInfo.h"

namespace Halyx {

/// The folder of downloaded assets, and the checksum of each file in it. A download grows in "<name>.tmp", whose
/// checksum is that of the version it is to become.
class AssetCache {
public:
    static std::filesystem::path GetFolder();
    /// Whether a name from the server may become a file here.
    static bool IsUsableName(std::string_view name);
    /// Empty when there is no such file.
    static std::string AssetFileFullPath(std::string_view name);
    static std::filesystem::path GetPartialPath(const AssetInfo& asset);

    /// Reads the checksums. Without them, everything is downloaded again.
    AssetCache();

    bool HasValidCopy(const AssetInfo& asset) const;
    /// How many bytes of this very version are there already. Anything else is thrown away.
    std::int64_t BeginDownload(const AssetInfo& asset, bool mayResume);
    /// Puts the download in place if it has the right size and `md5` is right; else discards it.
    bool FinishDownload(const AssetInfo& asset, const std::string& md5);
    void DiscardDownload(const AssetInfo& asset);

    /// Deletes what is not listed, and returns the names of those files.
    AssetNames RemoveAllBut(const AssetNames& listed);

private:
    void Persist() const;

    std::map<std::string, std::string> _checksums;
};

} // namespace Halyx
