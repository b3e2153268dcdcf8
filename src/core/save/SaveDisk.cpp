/*
 * Carries out the file operations of a save on the real file system, through POSIX calls and
 * `std::filesystem`. Each changing operation reports its steps through `Done` as they finish, and
 * one that throws does so before the failed step is reported. The queries report no step. Step
 * names are translated both ways through one table.
 */
#include "core/save/SaveDisk.h"

#include "engine/platform/storage/FileDescriptor.h"
#include "engine/platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Core {
namespace {

namespace fs = std::filesystem;

using Engine::FileDescriptor;
using Engine::FileError;

// In the order of `SaveDisk::Step`, because a step's value is its index here: `Rename` is 3, which
// gives "rename".
constexpr std::array StepNames{"create", "write", "sync", "rename", "link", "remove", "sync-folder"};

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    throw FileError::Of(action, path, error);
}

} // namespace

std::optional<std::string> RealSaveDisk::Read(const fs::path& path) {
    return Engine::Files::ReadOwn(path);
}

std::optional<std::uint64_t> RealSaveDisk::GetSize(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    return size;
}

// Looks at the name itself without following a link, so a link whose target is gone still counts.
bool RealSaveDisk::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

void RealSaveDisk::WriteNew(const fs::path& path, std::string_view content) {
    if (path.has_parent_path()) {
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error)
            Fail("create", path.parent_path(), error.value());
    }
    unlink(path.c_str()); // A leftover would pass on its permissions.
    // `O_EXCL` makes this fail if the name could not be cleared, so the content only ever goes
    // into a new file.
    const FileDescriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)};
    if (!file.IsOpen())
        Fail("create", path, errno);
    Done(Step::Create, path);
    if (!file.WriteAll(content))
        Fail("write", path, errno);
    Done(Step::Write, path);
    if (fsync(file.Get()) != 0)
        Fail("sync", path, errno);
    Done(Step::Sync, path);
}

void RealSaveDisk::Rename(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from, errno);
    Done(Step::Rename, to);
}

void RealSaveDisk::Link(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::exists(from, error))
        return Done(Step::Link, to);
    // A hard link cannot be made over an existing name. An error here is overwritten by the next
    // call, which fails in turn if the name is still taken.
    fs::remove(to, error);
    fs::create_hard_link(from, to, error);
    if (error) // Some file systems have no links.
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    if (error)
        Fail("keep a copy of", from, error.value());
    Done(Step::Link, to);
}

void RealSaveDisk::Remove(const fs::path& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        // A folder in a file's place, as damage can leave.
        std::error_code error;
        // `remove_all` runs only for `EISDIR`. Another code, such as `EACCES`, skips it and leaves
        // `error` empty, so `errno` is what gets reported.
        if (errno != EISDIR || (fs::remove_all(path, error), error))
            Fail("remove", path, error ? error.value() : errno);
    }
    Done(Step::Remove, path);
}

void RealSaveDisk::SyncFolder(const fs::path& folder) {
    // The content is already safe, so a file system that cannot do this is no failure.
    const FileDescriptor descriptor{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (descriptor.IsOpen())
        fsync(descriptor.Get());
    Done(Step::SyncFolder, folder);
}

std::vector<std::string> RealSaveDisk::List(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The iterator reports through `error`, so a missing folder or a failed advance ends the loop
    // without throwing and keeps the names found so far, in no particular order.
    for (fs::directory_iterator entry{folder, error}, end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_directory(error))
            names.push_back(entry->path().filename().string());
    }
    return names;
}

std::string_view GetStepName(SaveDisk::Step step) {
    return StepNames.at(static_cast<std::size_t>(step));
}

std::optional<SaveDisk::Step> FindStep(std::string_view name) {
    for (std::size_t index = 0; index < StepNames.size(); ++index) {
        if (StepNames[index] == name)
            return static_cast<SaveDisk::Step>(index);
    }
    return std::nullopt;
}

} // namespace Core
