#pragma once

#include "engine/Prelude.h"

namespace Content {

class AddressableCharacterModelControllerProvider;

/// Long enough for a bundle to arrive from the backend at a first launch.
constexpr double ModelTimeout = 5;

/// A costume's character template, by its catalogue key, once the bundle that holds it (if any) is in place, so that a
/// downloaded costume is the one that is shown. When the key has no asset, the default costume's, which is packaged,
/// is tried once; null only when that is missing too. The caller owns what it instantiates. Without `models`, as for a
/// rule tested on its own, it sees the packaged costumes.
Task<const Template*> LoadCharacterTemplate(Ref<AddressableCharacterModelControllerProvider> models, std::string key,
                                            std::string defaultKey, double timeout = ModelTimeout);

} // namespace Content
