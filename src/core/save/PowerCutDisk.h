#pragma once

#include "core/save/SaveDisk.h"

#include <map>

namespace Core {

/// The real disk, as a power cut would leave it: `CutPower` loses every write, rename, link and removal that a sync of
/// its folder had not yet made durable, so that a test or a playtest can cut after any step of a commit. A new file's
/// content is durable once the file is synced, its name only once its folder is.
///
/// It remembers each folder as it was at its last sync (at the first change after it), content and all: for the small
/// folders of the saves. Files too long to be a save are taken to stay as they are.
class PowerCutDisk final : public SaveDisk {
public:
    /// `hook` hears of each step once it is done, as `RealSaveDisk::afterStep` does.
    void SetAfterStep(std::function<void(Step, const std::filesystem::path&)> hook) {
        _real.afterStep = std::move(hook);
    }

    std::optional<std::string> Read(const std::filesystem::path& path) override { return _real.Read(path); }
    std::optional<std::uint64_t> GetSize(const std::filesystem::path& path) override { return _real.GetSize(path); }
    bool Exists(const std::filesystem::path& path) override { return _real.Exists(path); }
    void WriteNew(const std::filesystem::path& path, std::string_view content) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    void SyncFolder(const std::filesystem::path& folder) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override { return _real.List(folder); }

    /// Puts every folder changed since its last sync back as it was then. Nothing should use the disk after it but a
    /// new launch.
    void CutPower();

private:
    /// Before a change in that folder.
    void Remember(const std::filesystem::path& folder);

    RealSaveDisk _real;
    /// The folders changed since their last sync, by their files' names and content then; nothing for one that could
    /// not be read, which is left as it is.
    std::map<std::filesystem::path, std::map<std::string, std::optional<std::string>>> _durable;
};

} // namespace Core
