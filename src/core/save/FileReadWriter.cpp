#include "core/save/FileReadWriter.h"

#include "core/Prelude.h"
#include "core/save/SaveJournal.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Application.h"

namespace Core {
namespace {

constexpr std::string_view Subfolder = "Save";

} // namespace

std::filesystem::path FileReadWriter::GetFolder() {
    return Application::Get().DataFolder / Subfolder;
}

/// A part of the commit under way, or a commit of its own.
void FileReadWriter::Save(const std::string& rawSave) {
    SaveJournal& journal = System<SaveJournal>();
    journal.Stage(GetFile(), rawSave);
    if (!journal.IsCommitting())
        journal.Commit();
}

std::optional<std::string> FileReadWriter::TryLoad(Copy copy) {
    if (copy == Copy::Latest) {
        // Newer than the disk, and on its way there: reading the disk would undo it, and mix it with the preferences.
        if (std::optional<std::string> unwritten = System<SaveJournal>().FindUnwritten(GetFile()))
            return unwritten;
    }
    std::optional<std::string> rawSave = Files::ReadOwn(GetPath(copy));
    if (rawSave && copy == Copy::Latest)
        System<SaveJournal>().Track(GetFile(), *rawSave);
    return rawSave;
}

void FileReadWriter::SetAside(Copy copy) {
    if (copy == Copy::Latest)
        System<SaveJournal>().Forget(GetFile());
    Files::SetAside(GetPath(copy));
}

bool FileReadWriter::SendBack() {
    return System<SaveJournal>().SendBack(GetFile());
}

void FileReadWriter::Clear() {
    System<SaveJournal>().Forget(GetFile());
    // The previous copy first: left on its own, it would be loaded in the other's place.
    std::filesystem::remove(GetPath(Copy::Previous));
    std::filesystem::remove(GetPath(Copy::Latest));
}

std::string FileReadWriter::GetFile() const {
    return fmt::format("{}/{}.sav", Subfolder, _filename);
}

std::filesystem::path FileReadWriter::GetPath(Copy copy) const {
    const std::filesystem::path latest = GetFolder() / (_filename + ".sav");
    return copy == Copy::Latest ? latest : Files::GetPreviousPath(latest);
}

} // namespace Core
