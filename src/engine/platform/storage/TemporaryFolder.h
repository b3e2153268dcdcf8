#pragma once

#include <filesystem>

namespace Engine {

/// A new, empty folder that is deleted with all it holds when this object goes.
class TemporaryFolder {
public:
    /// Throws `FileError`.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& GetPath() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Engine
