/*
 * Turns a bare shader name and optional defines into a new program on each call, keeping no copy
 * for later calls.
 */
#pragma once

#include "engine/assets/AssetFiles.h"
#include "engine/render/gl/ShaderProgram.h"

#include <fmt/format.h>

namespace Engine {

/// The program in assets/shaders/<name>.glsl.
inline ShaderProgram LoadShader(std::string_view name, std::vector<std::string> defines = {}) {
    // The name comes without folder or extension: "glow" gives "shaders/glow.glsl".
    const std::string path = fmt::format("shaders/{}.glsl", name);
    return {path, AssetFiles::Read(path), std::move(defines)};
}

} // namespace Engine
