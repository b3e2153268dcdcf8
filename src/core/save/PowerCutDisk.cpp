/*
 * Passes each change on to the real disk, but first records what the touched folder holds. A
 * folder's record is taken once and dropped when the folder is synced, so it shows the state at
 * the last sync. `CutPower` compares these records with the disk and undoes the differences.
 */
#include "core/save/PowerCutDisk.h"

#include "engine/platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

namespace Core {
namespace {

namespace fs = std::filesystem;

// A bare file name has an empty parent path, which could not be listed, so it becomes `.`.
fs::path GetFolder(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path{"."};
}

/// As the disk holds it after the cut: not through a temporary file, as nothing runs at that moment to need one.
void PutBack(const fs::path& path, const std::string& content) {
    // Overwriting in place would also change any other hard link to the same file, and `O_EXCL`
    // refuses a name that exists.
    unlink(path.c_str());
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        throw Engine::FileError::Of("put back", path, errno);
    const bool isWhole = write(file, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    fsync(file);
    close(file);
    if (!isWhole)
        throw Engine::FileError::Of("put back", path, errno);
}

} // namespace

void PowerCutDisk::WriteNew(const fs::path& path, std::string_view content) {
    Remember(GetFolder(path));
    _real.WriteNew(path, content);
}

void PowerCutDisk::Rename(const fs::path& from, const fs::path& to) {
    Remember(GetFolder(from));
    Remember(GetFolder(to));
    _real.Rename(from, to);
}

void PowerCutDisk::Link(const fs::path& from, const fs::path& to) {
    Remember(GetFolder(to));
    _real.Link(from, to);
}

void PowerCutDisk::Remove(const fs::path& path) {
    Remember(GetFolder(path));
    _real.Remove(path);
}

void PowerCutDisk::SyncFolder(const fs::path& folder) {
    _real.SyncFolder(folder);
    _durable.erase(folder);
}

void PowerCutDisk::Remember(const fs::path& folder) {
    // Only the first change after a sync takes the record; a later one would count changes that
    // are not yet durable.
    if (_durable.contains(folder))
        return;
    auto& files = _durable[folder];
    for (const std::string& name : _real.List(folder)) {
        try {
            files.emplace(name, Engine::Files::ReadOwn(folder / name));
        } catch (const Engine::FileError&) {
            files.emplace(name, std::nullopt);
        }
    }
}

void PowerCutDisk::CutPower() {
    for (const auto& [folder, files] : std::exchange(_durable, {})) {
        for (const std::string& name : _real.List(folder)) {
            if (!files.contains(name))
                unlink((folder / name).c_str());
        }
        for (const auto& [name, content] : files) {
            const fs::path path = folder / name;
            if (!content)
                continue;
            std::optional<std::string> now;
            try {
                now = Engine::Files::ReadOwn(path);
            } catch (const Engine::FileError&) {
                continue;
            }
            // If `a.sav` was recorded as "1" and then replaced by "2" without a sync, "1" is
            // written back. A file removed since then reads as nothing, which differs too.
            if (now != content)
                PutBack(path, *content);
        }
    }
}

} // namespace Core
