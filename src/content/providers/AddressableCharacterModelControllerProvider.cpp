/*
 * Loads a character template within a time limit, swapping between the wanted key and the default
 * one until a load succeeds or the search ends with null.
 */
#include "content/providers/AddressableCharacterModelControllerProvider.h"

namespace Content {

namespace {

/// A key without an asset gives way to the default like a missing asset; other errors are the caller's.
void RethrowUnlessInvalidKey(const Task<const Template*>& load) {
    try {
        (void)load.GetResult();
    } catch (const InvalidKeyError&) {
    }
}

} // namespace

Task<const Template*> AddressableCharacterModelControllerProvider::LoadAsync(std::string key, std::string defaultKey,
                                                                             Ref<Node> parent, CancellationToken token,
                                                                             bool dontUnloadWhenDestroy,
                                                                             double timeout) {
    bool hasTriedDefault = false;
    for (;;) {
        Task<const Template*> load = _addressableService->LoadAsset<Template>(key, token);
        const bool isInTime = co_await EndsInGameTime(load, timeout, token);
        // A cancelled load ends the search at once, without turning to the default.
        if (isInTime && load.IsCancelled())
            co_return nullptr;
        if (isInTime && load.HasFailed())
            RethrowUnlessInvalidKey(load);
        const Template* found = isInTime && load.HasSucceeded() ? load.GetResult() : nullptr;
        if (found) {
            // After a swap `key` is the one that really loaded, so the use is counted for that
            // asset.
            if (parent && !dontUnloadWhenDestroy)
                CountUse(key, *parent);
            co_return found;
        }
        // Only misses that arrive in time count. If A and then its default D are both missing, the
        // result is null; if A times out, D is asked for with nothing marked, and should D time
        // out too, A gets another turn. Equal keys end after one round.
        if (key == defaultKey || (isInTime && hasTriedDefault))
            co_return nullptr;
        if (isInTime) {
            Log::Warning("There is no character {}; the default one stands in", key);
            hasTriedDefault = true;
        }
        std::swap(key, defaultKey);
    }
}

} // namespace Content
