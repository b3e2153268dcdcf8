#pragma once

#include "content/providers/AddressableProviderBase.h"

namespace Content {

/// Loads the character templates of costumes, with the default costume's, which is packaged, in place of one that
/// cannot be had.
class AddressableCharacterModelControllerProvider final : public AddressableProviderBase {
public:
    /// A load that takes longer than `timeout` seconds of game time gives way to the default, and the default to the
    /// first again, until one arrives in time or the token is cancelled. A key without an asset gives way to the
    /// default once. Null when neither has one, or on cancellation.
    Task<const Template*> LoadAsync(std::string key, std::string defaultKey, Ref<Node> parent, CancellationToken token,
                                    bool dontUnloadWhenDestroy, double timeout);
};

} // namespace Content
