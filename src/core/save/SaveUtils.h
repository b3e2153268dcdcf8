#pragma once

#include <filesystem>

namespace Core::SaveUtils {

/// Deletes every save file. Clear the manager's `autoSave` first, or the saves in memory are written back.
void ClearSaveOnDisk();
/// Logs each thing that it deletes. Links are removed, not followed.
void DeleteDirectory(const std::filesystem::path& targetDir);

} // namespace Core::SaveUtils
