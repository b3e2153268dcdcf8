#pragma once

#include "engine/assets/Asset.h"

namespace Engine {

/// A typeface by name: "heading" or "body".
class Font : public Asset {};

} // namespace Engine
