#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

/// The file operations that a commit of the saves is made of, one call a step, so that a test can fail any of them and
/// the playtest driver can end the game after any of them. Every operation throws `Engine::FileError` when the disk
/// refuses it.
class SaveDisk {
public:
    enum class Step { Create, Write, Sync, Rename, Link, Remove, SyncFolder };

    virtual ~SaveDisk() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::filesystem::path& path) = 0;
    /// In bytes, without reading it; nothing when there is no such file.
    virtual std::optional<std::uint64_t> GetSize(const std::filesystem::path& path) = 0;
    /// Whether anything has that name: a file, a folder or a link, wherever it leads.
    virtual bool Exists(const std::filesystem::path& path) = 0;
    /// A new file that holds all of `content` for good, in three steps: create, write, sync. A leftover of that name
    /// is replaced. Only the player's own account may read it. Creates missing folders.
    virtual void WriteNew(const std::filesystem::path& path, std::string_view content) = 0;
    /// Replaces `to`, atomically.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// `to` becomes a second name of `from` (or a copy, where there are no links), replacing what it was; nothing when
    /// there is no `from`.
    virtual void Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Nothing when there is no such file; a folder goes with all that it holds.
    virtual void Remove(const std::filesystem::path& path) = 0;
    /// Makes the renames in a folder durable.
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;
    /// The names of the files in a folder; none when there is no such folder.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;
};

/// The real disk. `afterStep`, when set, hears of each step once it is done.
class RealSaveDisk final : public SaveDisk {
public:
    std::function<void(Step, const std::filesystem::path&)> afterStep;

    std::optional<std::string> Read(const std::filesystem::path& path) override;
    std::optional<std::uint64_t> GetSize(const std::filesystem::path& path) override;
    bool Exists(const std::filesystem::path& path) override;
    void WriteNew(const std::filesystem::path& path, std::string_view content) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    void SyncFolder(const std::filesystem::path& folder) override;
    std::vector<std::string> List(const std::filesystem::path& folder) override;

private:
    void Done(Step step, const std::filesystem::path& path) const {
        if (afterStep)
            afterStep(step, path);
    }
};

/// For messages and scripts: "create", "write", "sync", "rename", "link", "remove", "sync-folder".
std::string_view GetStepName(SaveDisk::Step step);
std::optional<SaveDisk::Step> FindStep(std::string_view name);

} // namespace Core
