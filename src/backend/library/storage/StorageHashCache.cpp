/*
 * Keeps a player's hashes as one JSON document in local storage. Each change loads the document,
 * edits it and writes it back whole, and storage or parsing errors are logged instead of thrown.
 */
#include "backend/library/storage/StorageHashCache.h"

#include "backend/library/core/LocalStorage.h"
#include "backend/library/core/Logger.h"
#include "engine/net/codecs/WireJson.h"

namespace Halyx {
namespace {

constexpr Logger Out{"Storage"};

} // namespace

std::string StorageHashCache::LoadHash(const std::string& key) const {
    return WireJson::Text(Load(), key);
}

void StorageHashCache::SaveHash(const std::string& key, const std::string& hash) const {
    // After a failed load this starts from an empty object, so saving then leaves only the new
    // key.
    Json hashes = Load();
    hashes[key] = hash;
    Save(hashes);
}

void StorageHashCache::Remove(const std::string& key) const {
    Json hashes = Load();
    if (hashes.erase(key) == 0)
        return Out.Info("Key not deleted because it doesn't exist in the local cache");
    Save(hashes);
    Out.Info("Key deleted from local cache");
}

Json StorageHashCache::Load() const {
    try {
        // Empty text counts as nothing stored yet and gives an empty object without a warning.
        if (const std::string text = LocalStorage::Read(_storeName); !text.empty())
            return ParseJson(text).at("hashes");
    } catch (const std::exception& error) {
        Out.Warning("Exception in LoadHash: {}", error.what());
    }
    return Json::object();
}

void StorageHashCache::Save(const Json& hashes) const {
    try {
        LocalStorage::Write(_storeName, WireJson::Write({{"hashes", hashes}}));
    } catch (const std::exception& error) {
        Out.Warning("Exception in SaveHash. {}", error.what());
    }
}

} // namespace Halyx
