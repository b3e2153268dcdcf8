/*
 * Backs the preference interface with the engine's store, logging problems instead of throwing
 * them at the caller. Typed reads and writes arrive through the base class templates, which turn
 * values into JSON and back.
 */
#include "app/prefs/SaveService.h"

#include "engine/platform/storage/Preferences.h"

namespace Utils::UserPrefs {
namespace {

void Note(std::string_view message) {
    Log::Info("VornGames.SaveSystem.SaveService:{}", message);
}

} // namespace

bool SaveService::Has(const std::string& key) const {
    return !key.empty() && System<Preferences>().Has(key);
}

void SaveService::Delete(const std::string& key) {
    if (key.empty())
        return;
    // `Has` must be asked before the deletion, or the log would always say that the key does not
    // exist.
    Note((Has(key) ? "Key deleted successfully: " : "Key does not exist: ") + key);
    System<Preferences>().Delete(key);
}

void SaveService::DeleteSave() {
    System<Preferences>().DeleteAll();
    // Flushes at once, so that the log can tell whether the emptied store was written.
    Note(System<Preferences>().Flush() ? "Save deleted successfully." : "Deleting error: the store was not written");
}

std::string SaveService::ReadText(const std::string& key) const {
    return System<Preferences>().GetString(key);
}

void SaveService::Write(const std::string& key, const std::function<std::string()>& serialize) {
    if (key.empty())
        return Note("Set error: Key is null or empty.");
    try {
        // `serialize` runs inside the `try` and before the store is touched, so a value that fails
        // to convert leaves the old one in place.
        System<Preferences>().SetString(key, serialize());
    } catch (const std::exception&) {
        Note("Set error: Serialization error.");
    }
}

} // namespace Utils::UserPrefs
