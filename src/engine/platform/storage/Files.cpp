/*
 * Reads whole files into memory and replaces files by way of a temporary neighbour. A write goes
 * in full to the temporary file and is synced, the old file may get a second name, and a rename
 * then puts the new one in place. Both readers share one loop and differ in their flags and size
 * limit. System errors leave as `FileError`, and a single process-wide fault, which the steps of a
 * write check for, lets tests make them fail.
 */
#include "engine/platform/storage/Files.h"

#include "engine/platform/storage/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <limits>

namespace Engine {

FileError FileError::Of(std::string_view action, const std::filesystem::path& path, int error) {
    return FileError(fmt::format("cannot {} {}: {}", action, path.string(), std::generic_category().message(error)),
                     error);
}

bool FileError::IsOutOfSpace() const {
    return _code == ENOSPC || _code == EDQUOT;
}

} // namespace Engine

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// One slot for the whole process, atomic because writes may run on other threads. Scopes do not
// nest: a second fault replaces the first, and the end of either clears the slot.
std::atomic<std::optional<WriteFault>> injectedFault;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error) {
    throw FileError::Of(action, path, error);
}

/// Whether a test has asked for this fault; if so `errno` reads as after the real one.
bool Strikes(WriteFault fault) {
    if (injectedFault.load() != fault)
        return false;
    errno = fault == WriteFault::DiskFull ? ENOSPC : EIO;
    return true;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

void WriteNewFile(const fs::path& path, std::string_view content, bool isPrivate) {
    unlink(path.c_str()); // A leftover would pass on its permissions.
    // `O_EXCL` insists on a file made by this call, so nothing that turns up at this name, not
    // even a link, is written through. The mode counts only at creation; 0666 is still narrowed by
    // the process's umask.
    const FileDescriptor file{open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, isPrivate ? 0600 : 0666)};
    if (!file.IsOpen() || Strikes(WriteFault::Create))
        Fail("create", path, errno);
    // A full disk is played in two parts: here the content is halved, and after the write the same
    // fault is reported. With 1000 bytes, 500 reach the temporary file before the step fails with
    // `ENOSPC`.
    if (Strikes(WriteFault::DiskFull))
        content = content.substr(0, content.size() / 2);
    if (Strikes(WriteFault::Write) || !file.WriteAll(content) || Strikes(WriteFault::DiskFull))
        Fail("write", path, errno);
    // The content must be on the disk before the rename. Otherwise a crash could leave the new
    // name pointing at an empty or partial file.
    if (Strikes(WriteFault::Sync) || fsync(file.Get()) != 0)
        Fail("sync", path, errno);
}

/// A second name rather than a rename, so that there is no moment without a file at `path`.
void KeepPrevious(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error))
        return;
    const fs::path previous = GetPreviousPath(path);
    // A hard link cannot replace an existing name, so the older copy goes first. Afterwards both
    // names lead to the same file; the rename in `WriteAtomically` then gives `path` the new file,
    // and the old content stays under the previous name.
    fs::remove(previous, error);
    fs::create_hard_link(path, previous, error);
    if (error) // Some file systems have no links.
        fs::copy_file(path, previous, fs::copy_options::overwrite_existing, error);
    if (error)
        Fail("keep a copy of", path, error.value());
}

/// Makes a rename durable. The content is already safe, so a file system that cannot do this is no failure.
void SyncFolder(const fs::path& path) {
    const FileDescriptor folder{open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.IsOpen())
        fsync(folder.Get());
}

/// `O_NONBLOCK` keeps a named pipe in a file's place from holding the game up.
std::optional<std::string> ReadFrom(const fs::path& path, int flags, std::size_t maxSize) {
    const FileDescriptor file{open(path.c_str(), flags)};
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        Fail(errno == ELOOP ? "follow the link" : "open", path, errno);
    }
    struct stat status{};
    if (fstat(file.Get(), &status) != 0)
        Fail("read", path, errno);
    // Checked on the open descriptor, so the answer is about the very file that is read, whatever
    // happens to the path meanwhile.
    if (!S_ISREG(status.st_mode))
        throw FileError(fmt::format("cannot read {}: it is not a file", path.string()));
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize)
        throw FileError(fmt::format("cannot read {}: it is {} bytes long", path.string(), status.st_size));
    std::string content;
    std::array<char, 16384> block;
    // 0 is the end of the file and stops the loop; -1 with `EINTR` only goes round again.
    while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
        if (count > 0) {
            content.append(block.data(), static_cast<std::size_t>(count));
            if (content.size() > maxSize) // It grew while it was read.
                throw FileError(fmt::format("cannot read {}: it is too long", path.string()));
        } else if (errno != EINTR)
            Fail("read", path, errno);
    }
    return content;
}

} // namespace

std::optional<std::string> Read(const fs::path& path) {
    return ReadFrom(path, O_RDONLY | O_CLOEXEC, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> ReadOwn(const fs::path& path, std::size_t maxSize) {
    return ReadFrom(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, maxSize);
}

void WriteAtomically(const fs::path& path, std::string_view content, WriteOptions options) {
    // A bare name such as "x.sav" has an empty parent path, which can be neither created nor
    // opened for syncing, so "." stands in.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("create", folder, error.value());

    // In the same folder, because a rename cannot cross file systems. The name is fixed, so two
    // writes of one path at the same time would share it.
    const fs::path temporary = WithSuffix(path, ".tmp");
    try {
        WriteNewFile(temporary, content, options.isPrivate);
        if (options.keepPrevious)
            KeepPrevious(path);
        if (Strikes(WriteFault::Rename) || rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path, errno);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    // Outside the `try`, as the new content is already in place and there is nothing left to undo.
    SyncFolder(folder);
}

fs::path GetPreviousPath(const fs::path& path) {
    return WithSuffix(path, ".previous");
}

fs::path SetAside(const fs::path& path) {
    fs::path aside = WithSuffix(path, ".damaged");
    // What was set aside before under that name gives way, even a folder, as damage can leave.
    std::error_code ignored;
    // A rename cannot put a file in a folder's place. `symlink_status` looks at the link itself,
    // so a link to a folder is replaced by the rename and the folder it leads to is left alone.
    if (fs::is_directory(fs::symlink_status(aside, ignored)))
        fs::remove_all(aside, ignored);
    if (rename(path.c_str(), aside.c_str()) != 0)
        Fail("set aside", path, errno);
    return aside;
}

bool IsSafeRelativePath(std::string_view path) {
    // The character is unsigned because bytes of UTF-8 beyond ASCII could be negative as plain
    // `char` and would count as control characters.
    if (std::ranges::any_of(path, [](unsigned char c) { return c < ' ' || c == '\\'; }))
        return false;
    for (;;) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        // An empty name covers several cases at once: "", "/a", "a//b" and "a/" all fail here,
        // while "a/b" passes.
        if (name.empty() || name == "." || name == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        path.remove_prefix(slash + 1);
    }
}

ScopedWriteFault::ScopedWriteFault(WriteFault fault) {
    injectedFault = fault;
}

ScopedWriteFault::~ScopedWriteFault() {
    injectedFault = std::nullopt;
}

} // namespace Engine::Files
