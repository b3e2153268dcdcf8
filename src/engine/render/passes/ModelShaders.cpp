#include "engine/render/passes/ModelShaders.h"

#include "engine/render/models/ModelMesh.h"
#include "engine/render/passes/ShaderFiles.h"

namespace Engine {
namespace {

/// Far away, an outline keeps this width so that it does not break up.
constexpr float ThinnestOutlinePixels = 1.3f;

std::vector<std::string> GetDefines(ModelShaders::Variant variant) {
    std::vector<std::string> defines;
    if (variant.hasBones)
        defines.push_back(fmt::format("BONES {}", ModelMesh::MaxBones));
    if (variant.isOutline)
        defines.emplace_back("OUTLINE");
    if (variant.isBlended)
        defines.emplace_back("BLENDED");
    if (variant.shading == Shading::Toon)
        defines.emplace_back("TOON");
    if (variant.hasPattern) {
        // One program draws every pattern, told which by a number: each program costs a software rasteriser about a
        // megabyte, and the branch is the same for a whole draw.
        defines.emplace_back("PATTERN");
        for (const PatternKind kind : EnumValues<PatternKind>())
            defines.push_back(fmt::format("PATTERN_{} {}", EnumName(kind), static_cast<int>(kind)));
    }
    return defines;
}

void SetSurroundings(ShaderProgram& program, const View& view, const Lighting& lighting) {
    program.Set("uViewProjection", view.GetViewProjection());
    program.Set("uEye", view.GetEye());
    program.Set("uToSun", Math::Normalized(lighting.toSun));
    program.Set("uSunColor", lighting.sunColor);
    program.Set("uShadeColor", lighting.shadeColor);
    program.Set("uFogColor", lighting.fogColor);
    program.Set("uFog", Vec2(lighting.fogRange.x, 1 / std::max(lighting.fogRange.y - lighting.fogRange.x, 0.01f)));
}

void SetPattern(ShaderProgram& program, const Pattern& pattern, float time) {
    const float angle = glm::radians(pattern.angle);
    program.Set("uPattern", Vec4(1 / pattern.size, pattern.fixedToWorld, -pattern.scroll * time));
    program.Set("uPatternTurn", Vec2(std::cos(angle), std::sin(angle)));
    program.Set("uPatternColor", pattern.color);
    program.Set("uPatternWidth", pattern.width);
    program.Set("uPatternKind", static_cast<int>(pattern.kind));
}

} // namespace

ShaderProgram& ModelShaders::Use(Variant variant, const MaterialSettings& material, const View& view,
                                 const Lighting& lighting, float time) {
    // Soft shading and none share a program, which a number switches between.
    const bool isShaded = variant.shading == Shading::Soft;
    if (isShaded)
        variant.shading = Shading::Unlit;
    auto found = _programs.find(variant);
    if (found == _programs.end())
        found = _programs.emplace(variant, LoadShader("model", GetDefines(variant))).first;

    ShaderProgram& program = found->second;
    program.Use();
    if (variant.shading != Shading::Toon)
        program.Set("uShaded", isShaded ? 1.0f : 0.0f);
    SetSurroundings(program, view, lighting);
    program.Set("uColor", material.color);
    program.Set("uFinish", Vec2(material.recolor, material.gloss));
    program.Set("uRimColor", material.rim);
    program.Set("uCoverage", material.transparency == Transparency::Additive ? 0.0f : 1.0f);
    if (variant.isOutline) {
        program.Set("uOutlineColor", material.outlineColor);
        program.Set("uOutline", Vec2(material.outline, ThinnestOutlinePixels * view.GetPixelSize()));
    }
    if (variant.hasPattern)
        SetPattern(program, material.pattern, time);
    return program;
}

} // namespace Engine
