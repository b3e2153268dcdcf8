#pragma once

#include "content/addressables/DownloadOperationReference.h"
#include "engine/Prelude.h"

namespace Content {

/// The one way to downloadable content. Assets are asked for by the key of their catalogue entry, never by a path.
/// Every caller of a key gets the same asset until the key is released; releasing it does so for all its users, so
/// they count their uses through an `AddressableProviderBase`.
class IAddressableService {
public:
    /// Which type of asset a load wants.
    struct AssetType {
        const Asset* (*find)(std::string_view name);
        bool (*isA)(const Asset* asset);
    };

    virtual ~IAddressableService() = default;

    virtual bool IsCatalogReady() const = 0;
    /// Starts up without waiting, for settings that do not start up by themselves.
    virtual void Initialize() = 0;
    /// Reads the main catalogue; empty names stand for the current version's.
    virtual Task<bool> LoadCatalogFromHalyx(std::string catalog, std::string catalogHash) = 0;
    /// Fetches an extra catalogue from the backend and adds its entries. False when it did not come or was spoilt;
    /// the next call asks again.
    virtual Task<bool> LoadContentCatalog(std::string catalog, std::string catalogHash) = 0;
    /// Bring the bundles of some entries into place: those under the labels as `mergeMode` combines them, under one
    /// label, or of one asset. False when one of them could not be had at all. A request that is the same as one still
    /// running gets that one's download.
    Task<bool> DownloadAddressables(std::vector<std::string> labels, MergeMode mergeMode) {
        return Download({._labels = std::move(labels), ._mergeMode = mergeMode});
    }
    Task<bool> DownloadAddressables(std::string label) { return Download({._label = std::move(label)}); }
    Task<bool> DownloadAddressables(AssetReference asset) { return Download({._assetReference = std::move(asset)}); }

    /// Null when the key is cached with an asset of another type, or when its bundle could not be had; such a load is
    /// not cached. A key that no catalogue has fails with `InvalidKeyError`. A caller's cancellation ends its own wait,
    /// not the load that others share.
    template <class T>
    Task<const T*> LoadAsset(std::string key, CancellationToken token = {}) {
        return CastAsset<T>(LoadAssetOf(std::move(key), std::move(token), Of<T>()));
    }
    virtual bool IsCached(std::string_view key) const = 0;
    virtual void Release(std::string_view key) = 0;
    virtual void ReleaseAll() = 0;

protected:
    virtual Task<const Asset*> LoadAssetOf(std::string key, CancellationToken token, AssetType type) = 0;
    virtual Task<bool> Download(DownloadOperationReference request) = 0;

private:
    template <class T>
    static AssetType Of() {
        return {.find = [](std::string_view name) -> const Asset* { return Assets::Find<T>(name); },
                .isA = [](const Asset* asset) { return dynamic_cast<const T*>(asset) != nullptr; }};
    }
    template <class T>
    static Task<const T*> CastAsset(Task<const Asset*> load) {
        co_return static_cast<const T*>(co_await load);
    }
};

/// A key that no catalogue holds.
class InvalidKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Content
