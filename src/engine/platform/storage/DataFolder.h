#pragma once

#include "engine/platform/storage/FileDescriptor.h"

#include <filesystem>
#include <string_view>

namespace Engine {

/// This process's hold on the folder of player data. The system lets go of it however the process ends.
class DataFolder {
public:
    /// The folder of that name among the user's application data. Throws `StartupError` when the user has no home.
    static std::filesystem::path GetDefaultPath(std::string_view name);

    /// Creates the folder if need be. Throws `StartupError` when it cannot be written or another process holds it.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& GetPath() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor _lock;
};

} // namespace Engine
