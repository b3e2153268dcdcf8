/*
 * Makes sure of the shop's catalogue before each load, then leaves loading and counting to the
 * base class.
 */
#include "content/providers/AddressableShopUIElementProvider.h"

namespace Content {

Task<const Template*> AddressableShopUIElementProvider::LoadAsync(std::string assetName, Ref<Node> parent,
                                                                  CancellationToken token, bool dontUnloadWhenDestroy,
                                                                  double timeout) {
    // This comes first because the elements are listed in the catalogue; `timeout` starts to count
    // only with the load below.
    if (!co_await _addressableService->LoadContentCatalog("shop_bundles_catalog.json", "shop_bundles_catalog.hash")) {
        // The shop then shows its own cards in place of those the backend publishes.
        Log::Warning("Failed to load content catalog shop_bundles_catalog");
        // Thrown rather than returned as null, so that a caller can tell a missing catalogue from
        // an element that did not arrive.
        throw OperationCancelled{};
    }
    co_return co_await AddressableProviderBase::LoadAsync<Template>(std::move(assetName), std::move(parent),
                                                                    std::move(token), dontUnloadWhenDestroy, timeout);
}

} // namespace Content
