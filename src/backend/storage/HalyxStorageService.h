/*
 * Offers the typed storage operations of the base class on top of three text operations, which are
 * all that this class has to supply. Call `InitAsync` after the login; `Dispose` returns the
 * service to its unready state.
 */
#pragma once

#include "backend/session/ISessionProvider.h"
#include "backend/storage/IStorageProvider.h"
#include "framework/lifecycle/Initializers.h"

namespace Halyx {

/// The cloud storage of whoever is logged in. Until it is ready, everything ends in `ErrorNetworkFailure`.
class HalyxStorageService : public Object,
                            public IStorageProvider,
                            public VornGames::Framework::IStorageServiceInitializer,
                            public VornGames::Framework::IVornFrameworkDisposable {
public:
    explicit HalyxStorageService(Ref<VornGames::Framework::VornHalyx::ISessionProvider> sessionService)
        : _sessionService(std::move(sessionService)) {}

    Task<> InitAsync() override;
    // Tells whether the storage was made, not whether the session behind it is still alive.
    bool IsReady() const override { return bool{_storage}; }
    // Also clears the way for a new session, because `InitAsync` keeps an existing storage.
    void Dispose() override { _storage.Reset(); }

protected:
    TextTask GetText(std::string key) override;
    TextsTask GetTexts(std::vector<std::string> accountIds, std::string key) override;
    TextTask SetText(std::string key, std::string value, Storage::DataSetConflictCallback onConflict,
                     Storage::UploadMode uploadMode) override;

private:
    Ref<VornGames::Framework::VornHalyx::ISessionProvider> _sessionService;
    // Bound to the session that was current in `InitAsync`; it does not follow a later
    // replacement.
    Owned<Storage> _storage;
};

} // namespace Halyx
