/*
 * Stores texts in the preferences, enciphered and then Base64-encoded, with one cipher shared by
 * all callers. Named entries get a prefix, while ReadEntry and WriteEntry take the key as given,
 * which is how the registry keeps its single entry.
 */
#include "backend/library/core/LocalStorage.h"

#include "backend/library/core/Application.h"
#include "backend/library/core/Logger.h"
#include "engine/net/codecs/Base64.h"
#include "engine/net/codecs/Cipher.h"
#include "engine/net/codecs/SecretFile.h"
#include "engine/platform/storage/Preferences.h"

namespace Halyx::LocalStorage {
namespace {

const std::string EntryPrefix = "HalyxLocalStorage_";

// Made once through System, so every call uses the same key from the data folder.
struct Key : Object {
    Cipher cipher{SecretFile::LoadOrCreate(Application::GetDataFolder() / "registry.key")};
};

} // namespace

// The name "a" is kept under "HalyxLocalStorage_a". Changing the prefix would leave existing
// entries unfound.
std::string Read(const std::string& name) {
    return ReadEntry(EntryPrefix + name);
}

void Write(const std::string& name, std::string_view text) {
    WriteEntry(EntryPrefix + name, text);
}

std::string ReadEntry(const std::string& key) {
    const std::string stored = System<Preferences>().GetString(key);
    try {
        // An entry that was never written is not an error, so it skips deciphering and its
        // warning.
        return stored.empty() ? "" : Decipher(stored);
    } catch (const CodecError& error) {
        Logger{"LocalStorage"}.Warning("Cannot read {}: {}", key, error.what());
        return "";
    }
}

void WriteEntry(const std::string& key, std::string_view text) {
    System<Preferences>().SetString(key, Encipher(text));
}

std::string Encipher(std::string_view text) {
    return Base64::Encode(System<Key>().cipher.Encipher(text));
}

std::string Decipher(std::string_view enciphered) {
    return System<Key>().cipher.Decipher(Base64::Decode(enciphered));
}

} // namespace Halyx::LocalStorage
