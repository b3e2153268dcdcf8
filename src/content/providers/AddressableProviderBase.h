#pragma once

#include "content/addressables/IAddressableService.h"
#include "core/injection/Inject.h"

namespace Content {

/// Loads assets by key for the scene objects that use them, and counts the uses: each counted load is tied to a node,
/// and when the last node that used a key is destroyed, the key is released in the content service. Each provider
/// counts on its own, and a release there is for every user of the key.
class AddressableProviderBase : public Object {
public:
    /// Null when the load was cancelled or took longer than `timeout` seconds of game time (the load itself goes on),
    /// or when the content service had no asset; its other errors pass through. Counted when `parent` is alive and
    /// `dontUnloadWhenDestroy` is false.
    template <class T>
    Task<const T*> LoadAsync(std::string key, Ref<Node> parent, CancellationToken token, bool dontUnloadWhenDestroy,
                             double timeout) {
        Task<const T*> load = _addressableService->LoadAsset<T>(key, std::move(token));
        return AwaitAndCount<T>(std::move(load), std::move(key), std::move(parent), dontUnloadWhenDestroy, timeout);
    }

    void RegisterLoadedAsset(const std::string& key) { ++_loadedAssetReferenceCounts[key]; }
    void UnRegisterLoadedAsset(const std::string& key);
    int GetUseCount(std::string_view key) const;

protected:
    /// True when the load ended within `timeout` seconds of game time.
    template <class T>
    static Task<bool> EndsInGameTime(Task<T> load, double timeout, CancellationToken token) {
        if (!load.IsDone())
            co_await Wait::Seconds(timeout, std::move(token)).OrDone(load);
        co_return load.IsDone();
    }

    /// Adds a use of the key that ends at the end of the frame in which `owner` is destroyed.
    void CountUse(const std::string& key, Node& owner);

    Core::Inject<IAddressableService> _addressableService{this};

private:
    template <class T>
    Task<const T*> AwaitAndCount(Task<const T*> load, std::string key, Ref<Node> parent, bool dontUnloadWhenDestroy,
                                 double timeout) {
        if (!co_await EndsInGameTime(load, timeout, {}) || load.IsCancelled())
            co_return nullptr;
        const T* asset = load.GetResult();
        if (asset && parent && !dontUnloadWhenDestroy)
            CountUse(key, *parent);
        co_return asset;
    }

    std::map<std::string, std::int32_t, std::less<>> _loadedAssetReferenceCounts;
};

} // namespace Content
