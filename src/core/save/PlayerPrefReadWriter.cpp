/*
 * Stores the save text under one preference key, which holds the latest copy only, so a request
 * for the previous one finds nothing.
 */
#include "core/save/PlayerPrefReadWriter.h"

#include "core/Prelude.h"
#include "engine/platform/storage/Preferences.h"

namespace Core {

void PlayerPrefReadWriter::Save(const std::string& rawSave) {
    System<Preferences>().SetString(_saveKey, rawSave);
}

std::optional<std::string> PlayerPrefReadWriter::TryLoad(Copy copy) {
    if (copy == Copy::Previous || !System<Preferences>().Has(_saveKey))
        return std::nullopt;
    return System<Preferences>().GetString(_saveKey);
}

void PlayerPrefReadWriter::SetAside(Copy copy) {
    if (const auto damaged = TryLoad(copy)) {
        // Written before the original is deleted, so the text is not lost; it replaces one set
        // aside earlier.
        System<Preferences>().SetString(_saveKey + ".damaged", *damaged);
        Clear();
    }
}

void PlayerPrefReadWriter::Clear() {
    System<Preferences>().Delete(_saveKey);
}

} // namespace Core
