#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A file could not be read or written. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    /// `code` is what the system said, as an `errno`, if it said anything.
    explicit FileError(const std::string& message, int code = 0) : std::runtime_error(message), _code(code) {}

    /// "cannot write Save/x.sav: No space left on device", from what the system said.
    static FileError Of(std::string_view action, const std::filesystem::path& path, int error);

    /// The disk, or the player's share of it, is full: a write may work once there is room again.
    bool IsOutOfSpace() const;

private:
    int _code = 0;
};

/// Whole-file reads and writes that survive a crash or a full disk. Safe to call from any thread, for different files.
namespace Files {

/// More than any file of the player's data holds.
constexpr std::size_t MaxOwnFileSize = std::size_t{16} << 20;

struct WriteOptions {
    /// Only the player's own account may read the file.
    bool isPrivate = false;
    /// The file that is replaced stays at `GetPreviousPath`.
    bool keepPrevious = false;
};

/// Nothing when there is no such file; throws `FileError` when there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);
/// A file of the player's data folder. One that is a symbolic link, which could lead anywhere, or that is longer than
/// `maxSize` throws `FileError` as one that cannot be read, without being read.
std::optional<std::string> ReadOwn(const std::filesystem::path& path, std::size_t maxSize = MaxOwnFileSize);
/// Creates missing folders. Whatever goes wrong, `path` then holds all of the old content or all of the new.
/// Throws `FileError`.
void WriteAtomically(const std::filesystem::path& path, std::string_view content, WriteOptions options = {});
std::filesystem::path GetPreviousPath(const std::filesystem::path& path);
/// Renames a damaged file so that it is out of the way but not lost, and returns its new path. Throws `FileError`.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// Whether a name that came from outside stays below the folder it is appended to.
bool IsSafeRelativePath(std::string_view path);

enum class WriteFault { Create, Write, DiskFull, Sync, Rename };

/// For tests: while it exists, every `WriteAtomically` meets that fault.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(WriteFault fault);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

} // namespace Files
} // namespace Engine
