/*
 * Tracks downloaded files by a map from name to MD5, which is stored next to them and rewritten
 * after changes. A download begins by deciding whether its partial file can be continued, and ends
 * by being moved to its final name or discarded. Final and partial files have separate entries in
 * the map, so an older copy stays valid while its successor is being fetched. A sweep deletes
 * files that are not on a given list, together with their entries.
 */
#include "backend/library/assets/AssetCache.h"

#include "backend/library/core/Application.h"
#include "backend/library/core/Logger.h"
#include "engine/net/codecs/Gzip.h"
#include "engine/platform/storage/Files.h"

namespace Halyx {
namespace {

namespace fs = std::filesystem;

constexpr Logger Out{"Assets"};
constexpr const char* ChecksumFile = "asset_checksums.bin";
constexpr std::size_t MaxChecksumsSize = 4 << 20;
const std::string PartialSuffix = ".tmp";

/// -1 when there is no such file.
std::int64_t GetSize(const fs::path& file) {
    std::error_code missing;
    // On failure `file_size` returns the largest unsigned value, which the cast turns into -1.
    return static_cast<std::int64_t>(fs::file_size(file, missing));
}

} // namespace

fs::path AssetCache::GetFolder() {
    return Application::GetDataFolder() / "assets_service";
}

bool AssetCache::IsUsableName(std::string_view name) {
    // Besides unsafe paths, this refuses names that would collide with the cache's own files: an
    // asset called "a.tmp" would share its path with the partial download of "a".
    return Files::IsSafeRelativePath(name) && name != ChecksumFile && !name.ends_with(PartialSuffix);
}

// Tells only that the file exists, not that it is the current version; `HasValidCopy` answers
// that.
std::string AssetCache::AssetFileFullPath(std::string_view name) {
    return IsUsableName(name) && GetSize(GetFolder() / name) >= 0 ? (GetFolder() / name).string() : "";
}

fs::path AssetCache::GetPartialPath(const AssetInfo& asset) {
    return GetFolder() / (asset.Name + PartialSuffix);
}

AssetCache::AssetCache() {
    try {
        if (const auto stored = Files::Read(GetFolder() / ChecksumFile))
            _checksums = Deserialize<decltype(_checksums)>(Gzip::Decompress(*stored, MaxChecksumsSize));
    } catch (const std::runtime_error& error) {
        Out.Warning("The checksums cannot be read: {}", error.what());
    }
}

// Compares the recorded MD5 and the size on disk without hashing the file again, which keeps it
// cheap enough to ask for every asset. A deleted file has size -1 and never matches a published
// size.
bool AssetCache::HasValidCopy(const AssetInfo& asset) const {
    const auto checksum = _checksums.find(asset.Name);
    return checksum != _checksums.end() && checksum->second == asset.Hash &&
           GetSize(GetFolder() / asset.Name) == asset.Size;
}

std::int64_t AssetCache::BeginDownload(const AssetInfo& asset, bool mayResume) {
    const std::int64_t present = GetSize(GetPartialPath(asset));
    // Creates an empty entry if there was none. With a size of 1000, 400 bytes of the same version
    // are continued, while 1000 or more start over.
    std::string& version = _checksums[asset.Name + PartialSuffix];
    if (mayResume && version == asset.Hash && present > 0 && present < asset.Size)
        return present;
    std::error_code ignored;
    fs::remove(GetPartialPath(asset), ignored);
    version = asset.Hash;
    // Stored before the first byte arrives, so that after a restart the partial file can still be
    // matched to its version.
    Persist();
    return 0;
}

bool AssetCache::FinishDownload(const AssetInfo& asset, const std::string& md5) {
    std::error_code error;
    const bool isSound = md5 == asset.Hash && GetSize(GetPartialPath(asset)) == asset.Size;
    if (isSound)
        fs::rename(GetPartialPath(asset), GetFolder() / asset.Name, error);
    // Recorded only once the file is in place; after a failed rename the entry still describes the
    // older copy.
    if (isSound && !error)
        _checksums[asset.Name] = md5;
    // Needed after a success too: the partial file is gone by then, but its entry has to be
    // erased, and this also stores the new checksum.
    DiscardDownload(asset);
    return isSound && !error;
}

void AssetCache::DiscardDownload(const AssetInfo& asset) {
    std::error_code ignored;
    fs::remove(GetPartialPath(asset), ignored);
    _checksums.erase(asset.Name + PartialSuffix);
    Persist();
}

AssetNames AssetCache::RemoveAllBut(const AssetNames& listed) {
    std::set<std::string> obsolete;
    std::error_code missing;
    // Collects the names first and deletes afterwards, so the folder does not change under the
    // iterator. Forward slashes make the names comparable with those of the assets. A missing
    // folder yields nothing.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(GetFolder(), missing))
        if (entry.is_regular_file())
            obsolete.insert(entry.path().lexically_relative(GetFolder()).generic_string());
    obsolete.erase(ChecksumFile);
    for (const std::string& name : listed) {
        obsolete.erase(name);
        // Spares unfinished downloads of listed assets, so they can be resumed. With only "a"
        // listed, "a.tmp" stays, while "b" and "b.tmp" go.
        obsolete.erase(name + PartialSuffix);
    }

    for (const std::string& name : obsolete) {
        Out.Info("Removing {}", name);
        // Throws when a file cannot be deleted, which `Assets::RemoveObsoleteAssets` turns into
        // its own error.
        fs::remove(GetFolder() / name);
        _checksums.erase(name);
    }
    if (!obsolete.empty())
        Persist();
    return {obsolete.begin(), obsolete.end()};
}

void AssetCache::Persist() const {
    try {
        Files::WriteAtomically(GetFolder() / ChecksumFile, Gzip::Compress(Serialize(_checksums)));
    } catch (const FileError& error) {
        Out.Warning("Failed to persist md5s: {}", error.what());
    }
}

} // namespace Halyx
