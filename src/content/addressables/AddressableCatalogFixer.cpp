/*
 * Puts the packaged catalogue and its hash into the content cache folder once for each application
 * version, with a stored preference as the marker. The copies take the file names that
 * AddressableService looks for, so its start-up reads them as the cached catalogue.
 */
#include "content/addressables/AddressableCatalogFixer.h"

#include "content/addressables/AddressableService.h"
#include "engine/assets/AssetFiles.h"
#include "engine/platform/storage/Files.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Application.h"

namespace Content {

namespace {

void CopyPackaged(std::string_view packaged, const std::filesystem::path& target) {
    if (!AssetFiles::Exists(packaged))
        return;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::remove(target);
    Files::WriteAtomically(target, AssetFiles::Read(packaged));
}

} // namespace

void AddressableCatalogFixer::Seed() {
    Preferences& preferences = System<Preferences>();
    const std::string& version = Application::Get().Version;
    if (preferences.GetString(CATALOG_VERSION_KEY) == version)
        return;
    const std::filesystem::path folder = AddressableService::GetCatalogLocation();
    CopyPackaged("catalog.json", folder / AddressableService::GetCatalogName());
    CopyPackaged("catalog.hash", folder / AddressableService::GetCatalogHashName());
    // The version is noted last, so that a write that throws leaves the old mark and the copying
    // is done again at the next start.
    preferences.SetString(std::string{CATALOG_VERSION_KEY}, version);
}

} // namespace Content
