#include "core/save/SaveUtils.h"

#include "core/Prelude.h"
#include "core/save/FileReadWriter.h"
#include "core/save/SaveJournal.h"

namespace Core::SaveUtils {

namespace fs = std::filesystem;

void ClearSaveOnDisk() {
    // A commit on its way to the disk would write into the folder as it goes.
    System<SaveJournal>().Wait();
    if (const fs::path folder = FileReadWriter::GetFolder(); fs::exists(folder))
        DeleteDirectory(folder);
    System<SaveJournal>().Reset();
    Log::Info("Save on disk deleted");
}

void DeleteDirectory(const fs::path& targetDir) {
    std::vector<fs::path> subfolders;
    for (const fs::directory_entry& entry : fs::directory_iterator{targetDir}) {
        if (entry.is_directory() && !entry.is_symlink()) {
            subfolders.push_back(entry.path());
        } else {
            fs::remove(entry.path());
            Log::Info("{} deleted...", entry.path().string());
        }
    }
    std::ranges::for_each(subfolders, DeleteDirectory);
    fs::remove(targetDir);
    Log::Info("{} deleted", targetDir.string());
}

} // namespace Core::SaveUtils
