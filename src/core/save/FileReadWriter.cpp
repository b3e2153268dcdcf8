#include "core/save/FileReadWriter.h"

#include "core/Prelude.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Application.h"

namespace Core {
namespace {

constexpr std::string_view Subfolder = "Save";

} // namespace

std::filesystem::path FileReadWriter::GetFolder() {
    return Application::Get().DataFolder / Subfolder;
}

void FileReadWriter::Save(const std::string& rawSave) {
    Files::WriteAtomically(GetPath(Copy::Latest), rawSave, {.keepPrevious = true});
}

std::optional<std::string> FileReadWriter::TryLoad(Copy copy) {
    return Files::Read(GetPath(copy));
}

void FileReadWriter::SetAside(Copy copy) {
    Files::SetAside(GetPath(copy));
}

void FileReadWriter::Clear() {
    // The previous copy first: left on its own, it would be loaded in the other's place.
    std::filesystem::remove(GetPath(Copy::Previous));
    std::filesystem::remove(GetPath(Copy::Latest));
}

std::filesystem::path FileReadWriter::GetPath(Copy copy) const {
    const std::filesystem::path latest = GetFolder() / (_filename + ".sav");
    return copy == Copy::Latest ? latest : Files::GetPreviousPath(latest);
}

} // namespace Core
