#pragma once

#include "engine/scene/templates/Template.h"

namespace Engine {

/// Reads a template's XML. Throws `AssetError`. `path` is for messages, and gives the root its default name.
Owned<Template> ParseTemplate(const std::string& path, const std::string& xml);

} // namespace Engine
