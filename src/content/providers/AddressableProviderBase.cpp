/*
 * Counts the uses of each key in a map and calls the content service only when the last one ends.
 * CountUse raises the count and puts an observer on the owner node, whose callback lowers it again
 * through UnRegisterLoadedAsset.
 */
#include "content/providers/AddressableProviderBase.h"

#include "content/addressables/DestroyObserver.h"

namespace Content {

namespace {

void GiveBack(Ref<AddressableProviderBase> provider, std::string key) {
    // The node can outlive the provider, and then there is no count left to lower.
    if (provider)
        provider->UnRegisterLoadedAsset(key);
}

} // namespace

void AddressableProviderBase::UnRegisterLoadedAsset(const std::string& key) {
    const auto found = _loadedAssetReferenceCounts.find(key);
    if (found == _loadedAssetReferenceCounts.end())
        return;
    // From a count of 2, the first call leaves 1 and returns; the second erases the entry and
    // releases the key.
    if (found->second > 1) {
        --found->second;
        return;
    }
    _loadedAssetReferenceCounts.erase(found);
    _addressableService->Release(key);
}

int AddressableProviderBase::GetUseCount(std::string_view key) const {
    const auto found = _loadedAssetReferenceCounts.find(key);
    return found == _loadedAssetReferenceCounts.end() ? 0 : found->second;
}

void AddressableProviderBase::CountUse(const std::string& key, Node& owner) {
    RegisterLoadedAsset(key);
    owner.AddComponent<DestroyObserver>()->Init(
        [provider = Ref<AddressableProviderBase>{this}, key] { GiveBack(provider, key); });
}

} // namespace Content
