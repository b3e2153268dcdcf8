#pragma once

#include "engine/data/Json.h"

namespace Halyx {

/// The version of each of a player's stored values that this device saw last, by wire key.
class StorageHashCache {
public:
    explicit StorageHashCache(const std::string& playerId) : _storeName("corvane_storage_hashes_" + playerId) {}

    /// Empty when there is none.
    std::string LoadHash(const std::string& key) const;
    void SaveHash(const std::string& key, const std::string& hash) const;
    void Remove(const std::string& key) const;

private:
    Engine::Json Load() const;
    void Save(const Engine::Json& hashes) const;

    std::string _storeName;
};

} // namespace Halyx
