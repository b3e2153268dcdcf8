/*
 * Makes a uniquely named folder under the system's temporary path and removes it on destruction,
 * ignoring errors because a destructor must not throw.
 */
#include "engine/platform/storage/TemporaryFolder.h"

#include "engine/platform/storage/Files.h"

#include <cstdlib>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ringshot-XXXXXX";
    // `mkdtemp` overwrites the X's in `pattern` itself, so `_path` is taken from it afterwards.
    if (!mkdtemp(pattern.data()))
        throw FileError("cannot create the temporary folder " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
