#pragma once

#include "content/providers/AddressableProviderBase.h"

namespace Content {

/// Loads the shop's interface elements, which are listed in a catalogue of their own that the backend publishes.
class AddressableShopUIElementProvider final : public AddressableProviderBase {
public:
    static constexpr std::string_view CONTENT_CATALOG_NAME = "shop_bundles_catalog";

    /// The element's template, for the caller to instantiate, counted against `parent` unless `dontUnloadWhenDestroy`.
    /// Cancelled when the shop's catalogue cannot be had, which is asked for again by the next load; null when the
    /// load is cancelled or takes longer than `timeout`.
    Task<const Template*> LoadAsync(std::string assetName, Ref<Node> parent, CancellationToken token,
                                    bool dontUnloadWhenDestroy, double timeout);
};

} // namespace Content
