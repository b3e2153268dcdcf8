/*
 * Collects coloured triangles on the CPU and uploads them whole at each draw. Vertices are added
 * first and then joined, as `JoinGrid` counts back from the last one.
 */
#include "engine/render/passes/EffectBatch.h"

#include "engine/render/geometry/Grid.h"

namespace Engine {

// Alpha is what hides the background, so additive light drops it: red at alpha 0.5 packs to (128,
// 0, 0, 128) as paint and to (128, 0, 0, 0) as light. The added half rounds, since the conversion
// to bytes truncates.
EffectBatch::PackedColor EffectBatch::Pack(Color color, float additive) {
    const Vec4 premultiplied = Vec4(color.r, color.g, color.b, 1 - additive) * color.a;
    return glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f;
}

EffectBatch::EffectBatch()
    : _geometry(BufferUsage::Stream, {sizeof(Vertex),
                                      {{0, 3, AttributeType::Float, offsetof(Vertex, position)},
                                       {1, 4, AttributeType::UnitByte, offsetof(Vertex, color)},
                                       {2, 2, AttributeType::Float, offsetof(Vertex, uv)}}}) {}

void EffectBatch::Clear() {
    _vertices.clear();
    _indices.clear();
}

void EffectBatch::JoinGrid(std::size_t rows, std::size_t columns) {
    AddGridIndices(_indices, _vertices.size(), rows, columns);
}

void EffectBatch::Draw(ShaderProgram& program, const Mat4& viewProjection) {
    // An empty batch draws once all the same, so that the driver compiles its shaders now and not at the first hit.
    if (IsEmpty() && _geometry.IsLive())
        return;
    if (IsEmpty()) {
        // Four equal vertices span no area, so this draw shows nothing.
        _vertices.resize(4);
        JoinGrid(2, 2);
    }
    program.Use();
    program.Set("uViewProjection", viewProjection);
    _geometry.SetVertices(_vertices);
    _geometry.SetIndices(_indices);
    _geometry.Draw(0, _indices.size());
}

} // namespace Engine
