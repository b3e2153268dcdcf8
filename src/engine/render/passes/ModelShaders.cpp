#include "engine/render/passes/ModelShaders.h"

#include "engine/render/models/ModelMesh.h"
#include "engine/render/passes/ShaderFiles.h"

namespace Engine {
namespace {

/// Far away, an outline keeps this width so that it does not break up.
constexpr float ThinnestOutlinePixels = 1.3f;

std::vector<std::string> GetDefines(bool isToon, bool hasPattern) {
    std::vector<std::string> defines{fmt::format("MAX_BONES {}", ModelMesh::MaxBones)};
    if (isToon)
        defines.emplace_back("TOON");
    if (hasPattern) {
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
    // Meshes with bones and without share programs. An outline is drawn by the plain program, which soft shading and
    // none share too. Uniforms tell them apart.
    const bool isToon = variant.shading == Shading::Toon && !variant.isOutline;
    const bool hasPattern = variant.hasPattern && !variant.isOutline;
    const ProgramKey key{isToon, hasPattern};
    auto found = _programs.find(key);
    if (found == _programs.end())
        found = _programs.emplace(key, LoadShader("model", GetDefines(isToon, hasPattern))).first;

    ShaderProgram& program = found->second;
    program.Use();
    program.Set("uHasBones", static_cast<int>(variant.hasBones));
    program.Set("uBlended", static_cast<int>(variant.isBlended));
    if (!isToon)
        program.Set("uShaded", variant.shading == Shading::Soft && !variant.isOutline ? 1.0f : 0.0f);
    if (!isToon && !hasPattern)
        program.Set("uOutlining", static_cast<int>(variant.isOutline));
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
