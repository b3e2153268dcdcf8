#pragma once

#include "engine/base/Color.h"
#include "engine/render/gl/GeometryBuffer.h"
#include "engine/render/gl/ShaderProgram.h"

#include <span>
#include <vector>

namespace Engine {

/// See-through triangles that are rebuilt every frame and drawn in one call, in the order they were added.
class EffectBatch {
public:
    /// Premultiplied, so that paint and added light can share a draw.
    using PackedColor = glm::u8vec4;

    struct Vertex {
        Vec3 position;
        PackedColor color;
        Vec2 uv;
    };

    /// `additive` is 0 for paint that covers and 1 for light that only adds.
    static PackedColor Pack(Color color, float additive = 0);

    EffectBatch();

    void Clear();
    bool IsEmpty() const { return _indices.empty(); }
    void AddVertex(const Vertex& vertex) { _vertices.push_back(vertex); }
    /// Joins the last `rows` x `columns` vertices into a sheet.
    void JoinGrid(std::size_t rows, std::size_t columns);

    /// With the program (the effect shader, textured or not), blending and depth test that the caller has chosen.
    void Draw(ShaderProgram& program, const Mat4& viewProjection);

private:
    GeometryBuffer _geometry;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine
