#pragma once

#include "engine/Prelude.h"

namespace Content {

/// A costume's character template, named by its key, after the bundle that holds it (if any) is in place, so that a
/// downloaded costume is the one that is shown. When the key finds nothing, the default costume's, which is packaged,
/// is tried once; null only when that is missing too.
Task<const Template*> LoadCharacterTemplate(std::string key, std::string defaultKey);

} // namespace Content
