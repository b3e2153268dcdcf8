/*
 * Settles where player data lives and claims that folder for one process. The constructor makes
 * the path absolute, creates the folder, checks access and only then locks a file inside it, since
 * each step needs the one before.
 */
#include "engine/platform/storage/DataFolder.h"

#include "engine/platform/StartupError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>

namespace Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailUnwritable(const fs::path& path, int error) {
    throw StartupError(
        fmt::format("cannot write to the data folder {}: {}", path.string(), std::generic_category().message(error)));
}

} // namespace

fs::path DataFolder::GetDefaultPath(std::string_view name) {
    // A relative `XDG_DATA_HOME` is passed over, as the XDG specification asks, and `HOME` is
    // tried next.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / name;
    throw StartupError("there is no place for player data: set HOME or XDG_DATA_HOME");
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(_path, error);
    if (error)
        FailUnwritable(_path, error.value());
    if (access(_path.c_str(), W_OK | X_OK) != 0)
        FailUnwritable(_path, errno);

    // The lock belongs to the open descriptor, not to the file's presence: a `lock` file left by
    // an earlier run blocks nobody, and `_lock` has to stay open for as long as the folder is
    // held.
    _lock = FileDescriptor{open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)};
    if (!_lock.IsOpen())
        FailUnwritable(_path, errno);
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw StartupError(fmt::format("the game is already running with the data folder {}", _path.string()));
}

} // namespace Engine
