/*
 * Looks up asset files in a list of mounts, each a folder on disk or a map in memory, and takes
 * the first that has the path. New mounts go to the front of that list, which is how they override
 * older ones. `Exists` and `Read` share `FindMount`, and with it the check that rejects unsafe
 * paths, while `ListNames` goes through every mount and merges the results.
 */
#include "engine/assets/AssetFiles.h"

#include "engine/assets/Asset.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

#include <set>

namespace Engine::AssetFiles {
namespace {

namespace fs = std::filesystem;

/// A folder on disk, or else files in memory.
struct Mount {
    fs::path folder;
    std::map<std::string, std::string> files;

    bool Has(const std::string& path) const {
        std::error_code ignored;
        // An empty folder marks a mount in memory. The error code makes a path that cannot be
        // examined count as absent instead of throwing.
        return folder.empty() ? files.contains(path) : fs::is_regular_file(folder / path, ignored);
    }

    std::vector<std::string> ListBelow(std::string_view subfolder) const {
        std::vector<std::string> paths;
        // Files in memory are all listed, whatever the subfolder, and `ListNames` filters them.
        for (const auto& [path, contents] : files)
            paths.push_back(path);
        if (std::error_code ignored; !folder.empty()) {
            // A mount without this subfolder yields an empty range because of the error code.
            // Paths are made relative to the mount, with forward slashes, so that they compare
            // like those in memory.
            for (const auto& entry : fs::recursive_directory_iterator{folder / subfolder, ignored})
                paths.push_back(entry.path().lexically_relative(folder).generic_string());
        }
        return paths;
    }
};

struct Mounts : Object {
    // At first assets/ comes before generated/, so it wins where both have a file.
    std::vector<Mount> latestFirst{{GetInstallFolder() / "assets"}, {GetInstallFolder() / "generated"}};
};

const Mount* FindMount(const std::string& path) {
    if (!Files::IsSafeRelativePath(path))
        return nullptr;
    const auto& mounts = System<Mounts>().latestFirst;
    const auto mount = std::ranges::find_if(mounts, [&](const Mount& each) { return each.Has(path); });
    return mount == mounts.end() ? nullptr : &*mount;
}

void Add(Mount mount) {
    auto& mounts = System<Mounts>().latestFirst;
    // Inserting at the front moves the other mounts, so a pointer from `FindMount` must not be
    // kept across this.
    mounts.insert(mounts.begin(), std::move(mount));
}

} // namespace

fs::path GetInstallFolder() {
    // A build keeps them beside bin/; an installed game under share/ringshot/ beside it, as a desktop expects.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path shared = beside / "share/ringshot";
    std::error_code missing;
    // The shared folder is chosen only if it has assets/ and the first place has not. If neither
    // has, the first is returned.
    return fs::is_directory(beside / "assets", missing) || !fs::is_directory(shared / "assets", missing) ? beside
                                                                                                         : shared;
}

void MountFolder(fs::path folder) {
    Add({.folder = std::move(folder)});
}

void MountFiles(std::map<std::string, std::string> files) {
    Add({.files = std::move(files)});
}

bool Exists(std::string_view path) {
    return FindMount(std::string{path}) != nullptr;
}

std::string Read(std::string_view path) {
    const std::string key{path};
    if (const Mount* mount = FindMount(key)) {
        if (mount->folder.empty())
            return mount->files.at(key);
        // The file can still fail to open after it was found. That ends in the same error, without
        // trying older mounts.
        if (auto contents = Files::Read(mount->folder / key))
            return std::move(*contents);
    }
    throw AssetError{fmt::format("{}: no such file", path)};
}

std::vector<std::string> ListNames(std::string_view folder, std::string_view extension) {
    // A set sorts the names and keeps one of each when several mounts have the same file.
    std::set<std::string> names;
    for (const Mount& mount : System<Mounts>().latestFirst) {
        for (const std::string& path : mount.ListBelow(folder)) {
            // With "models/" and ".json", the path "models/cars/Red.json" has 20 characters, of
            // which 20 - 7 - 5 = 8 remain: "cars/Red".
            if (path.starts_with(folder) && path.ends_with(extension))
                names.insert(path.substr(folder.size(), path.size() - folder.size() - extension.size()));
        }
    }
    return {names.begin(), names.end()};
}

} // namespace Engine::AssetFiles
