#pragma once

#include "content/addressables/IAddressableService.h"

namespace Testing {

/// Content that is all in the package already: a key is an asset's name, and loads end at once. A key that names
/// nothing gives null, as content that could not be had does.
class PackagedContent : public Object, public Content::IAddressableService {
public:
    bool IsCatalogReady() const override { return true; }
    void Initialize() override {}
    Task<bool> LoadCatalogFromHalyx(std::string, std::string) override { return Task<bool>::Completed(true); }
    Task<bool> LoadContentCatalog(std::string, std::string) override { return Task<bool>::Completed(true); }
    bool IsCached(std::string_view) const override { return true; }
    void Release(std::string_view) override {}
    void ReleaseAll() override {}

protected:
    Task<const Asset*> LoadAssetOf(std::string key, CancellationToken, AssetType type) override {
        return Task<const Asset*>::Completed(type.find(key));
    }
    Task<bool> Download(Content::DownloadOperationReference) override { return Task<bool>::Completed(true); }
};

} // namespace Testing
