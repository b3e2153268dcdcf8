/*
 * Keeps one consent list in memory, and its raw document with the owner's id in Registry. Store
 * fills both places, and GetList brings the stored document back on first use. `_state` decides
 * whether Registry is read again, so CheckOwner resets it when it wipes another player's list.
 */
#include "ads_privacy/privacy/consents/ConsentCache.h"

#include "backend/library/core/Logger.h"
#include "backend/library/core/Registry.h"

#include <ranges>

namespace Halyx {
namespace {

constexpr const char* CopyKey = "consents_local_cache";
constexpr const char* OwnerKey = "consent_cache_player_id";

} // namespace

void ConsentCache::CheckOwner(const std::string& playerId) {
    // An empty owner passes as a match, so nothing is wiped then.
    if (const std::string owner = Registry::Get(OwnerKey); owner.empty() || owner == playerId)
        return;
    _state = LocalCacheState::NotChecked;
    _consents.clear();
    Registry::Set(CopyKey, "");
    Registry::Set(OwnerKey, playerId);
}

ConsentList ConsentCache::Store(const std::string& document, const std::string& playerId) {
    // Parsing comes first because it can throw: the old list, the state and the stored copy are
    // then untouched.
    _consents = ParseConsents(document);
    _state = LocalCacheState::Loaded;
    Registry::Set(CopyKey, document);
    Registry::Set(OwnerKey, playerId);
    return _consents;
}

const ConsentList* ConsentCache::GetList() {
    if (_state == LocalCacheState::NotChecked)
        LoadStoredCopy();
    return IsLoaded() ? &_consents : nullptr;
}

std::optional<Consent> ConsentCache::Find(std::string_view id) {
    if (const ConsentList* consents = GetList()) {
        for (const Consent& consent : std::views::reverse(*consents)) {
            if (consent.Id == id)
                return consent;
        }
    }
    return std::nullopt;
}

void ConsentCache::LoadStoredCopy() {
    // Set before the attempt, so that an empty or unreadable copy is not tried again at the next
    // GetList.
    _state = LocalCacheState::NotPresent;
    try {
        if (const std::string document = Registry::Get(CopyKey); !document.empty()) {
            _consents = ParseConsents(document);
            _state = LocalCacheState::Loaded;
        }
    } catch (const std::exception& error) {
        Logger{"Consents"}.Warning("Exception while trying to load consents from local cache: {0}", error.what());
    }
}

} // namespace Halyx
