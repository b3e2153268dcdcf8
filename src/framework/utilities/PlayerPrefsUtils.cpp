/*
 * Clears the stored preferences but carries a few keys across, by copying them out, deleting
 * everything and writing them back.
 */
#include "framework/utilities/PlayerPrefsUtils.h"

#include "engine/Prelude.h"
#include "engine/platform/storage/Preferences.h"

namespace VornGames::Framework::Common::PlayerPrefsUtils {

void ClearPlayerPrefsExceptProtected() {
    Preferences& preferences = System<Preferences>();
    OrderedMap<std::string, std::string> kept;
    for (const char* key : {"VornGames.Framework.Halyx.Session.AccountId", "HalyxRegistry"}) {
        // A key that was absent stays absent, rather than being created by the restore.
        if (preferences.Has(key))
            kept.Set(key, preferences.GetString(key));
    }
    // The copies must be complete by now, as nothing is left to read afterwards.
    preferences.DeleteAll();
    for (const auto& [key, value] : kept)
        preferences.SetString(key, value);
    preferences.Flush();
}

} // namespace VornGames::Framework::Common::PlayerPrefsUtils
