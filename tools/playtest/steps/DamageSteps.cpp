#include "engine/platform/storage/Files.h"
#include "playtest/steps/Steps.h"

#include <fmt/format.h>

#include <filesystem>

namespace Playtest {
namespace {

namespace fs = std::filesystem;

/// Far more than any file of the player's: it holds nothing, so it costs no room.
constexpr std::uintmax_t Huge = std::uintmax_t{1} << 30;

/// Something readable outside the data folder, which a link there may lead to.
fs::path MakeOutside(const fs::path& dataFolder) {
    const fs::path outside = dataFolder.string() + ".outside";
    Engine::Files::WriteAtomically(outside, R"({"Level": 99})");
    return outside;
}

/// Damages a file of the data folder as a disk, a crash or a hand can: between launches, before the game reads it.
void Damage(const fs::path& dataFolder, const Step& step) {
    const std::string& file = step.GetText(0);
    const std::string& how = step.GetText(1);
    if (!Engine::Files::IsSafeRelativePath(file))
        throw Failure(fmt::format("{} is not a path inside the data folder", file));
    const fs::path path = dataFolder / file;
    // One that is not there, such as a journal, is made as junk first.
    if (!fs::exists(fs::symlink_status(path)) && how != "delete")
        Engine::Files::WriteAtomically(path, std::string(100, '#'));
    if (how == "cut")
        fs::resize_file(path, fs::file_size(path) / 2);
    else if (how == "garble")
        Engine::Files::WriteAtomically(path, std::string(fs::file_size(path), '\x7f'));
    else if (how == "grow")
        fs::resize_file(path, Huge);
    else if (how == "unreadable") {
        // A folder in its place: the game runs as its owner, whom no file mode keeps out.
        fs::remove(path);
        fs::create_directory(path);
    } else if (how == "link-out") {
        fs::remove(path);
        fs::create_symlink(MakeOutside(dataFolder), path);
    } else if (how == "delete") {
        if (!fs::remove(path))
            throw Failure(fmt::format("there is no {} to delete", file));
    } else
        throw Failure(
            fmt::format("a file is damaged by cut, garble, grow, unreadable, link-out or delete, not \"{}\"", how));
}

} // namespace

void AddDamageSteps(StepRegistry& steps) {
    steps.AddBeforeLaunch("damage FILE HOW",
                          "before the launch, damage a file of the data folder (such as Save/league.sav): cut it to "
                          "half, garble it, grow it to 1 GB, put a folder in its place (unreadable), a link out of the "
                          "data folder (link-out), or delete it",
                          Damage);
}

} // namespace Playtest
