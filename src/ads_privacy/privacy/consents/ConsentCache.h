#pragma once

#include "ads_privacy/privacy/consents/Consent.h"

namespace Halyx {

/// The last list of consents that the backend sent, kept on the device for when it is away; `System<ConsentCache>()`.
class ConsentCache : public Object {
public:
    /// Forgets the list if it is another player's.
    void CheckOwner(const std::string& playerId);
    /// Takes a document from the backend, and gives the list in it. Throws `CodecError`, and then keeps what it had.
    ConsentList Store(const std::string& document, const std::string& playerId);

    /// Null when there is none, in memory or stored.
    const ConsentList* GetList();
    /// Of two with one id, the later.
    std::optional<Consent> Find(std::string_view id);
    /// Does not look for a stored copy.
    bool IsLoaded() const { return _state == LocalCacheState::Loaded; }

private:
    enum class LocalCacheState { NotChecked, NotPresent, Loaded };

    void LoadStoredCopy();

    LocalCacheState _state = LocalCacheState::NotChecked;
    ConsentList _consents;
};

} // namespace Halyx
