#include "content/providers/AddressableCharacterModelControllerProvider.h"

namespace Content {

Task<const Template*> AddressableCharacterModelControllerProvider::LoadAsync(std::string key, std::string defaultKey,
                                                                             Ref<Node> parent, CancellationToken token,
                                                                             bool dontUnloadWhenDestroy,
                                                                             double timeout) {
    bool hasTriedDefault = false;
    for (;;) {
        Task<const Template*> load = _addressableService->LoadAsset<Template>(key, token);
        bool isInTime = false;
        try {
            isInTime = co_await load.EndsWithin(timeout, token);
        } catch (const InvalidKeyError&) {
            isInTime = true;
        }
        const Template* found = isInTime && load.HasSucceeded() ? load.GetResult() : nullptr;
        if (found) {
            if (parent && !dontUnloadWhenDestroy)
                CountUse(key, *parent);
            co_return found;
        }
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
