#pragma once

#include "engine/render/cameras/View.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/models/Material.h"
#include "engine/render/passes/Lighting.h"

#include <map>

namespace Engine {

/// The variants of the model shader, each made when it is first needed, and their uniforms.
class ModelShaders {
public:
    /// What a draw asks of the shader.
    struct Variant {
        bool hasBones = false;
        bool isOutline = false;
        bool isBlended = false;
        Shading shading = Shading::Unlit;
        bool hasPattern = false;
    };

    /// `time` moves the patterns that scroll.
    ShaderProgram& Use(Variant variant, const MaterialSettings& material, const View& view, const Lighting& lighting,
                       float time);

private:
    /// What sets one program apart: only what changes the work a pixel does.
    struct ProgramKey {
        bool isToon = false;
        bool hasPattern = false;

        auto operator<=>(const ProgramKey&) const = default;
    };

    std::map<ProgramKey, ShaderProgram> _programs;
};

} // namespace Engine
