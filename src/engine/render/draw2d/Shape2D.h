#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

inline Vec4 Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

/// The triangles of one shape in local units, on their way into a batch.
struct Shape2D {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        Vec4 color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    std::uint32_t GetVertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }

    /// Joins four vertices that go round a quadrilateral.
    void Join(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    /// The corner `uv.min` goes to `rect.min`.
    void AddQuad(const Rect& rect, const Rect& uv, Vec4 color) {
        const std::uint32_t first = GetVertexCount();
        vertices.push_back({rect.min, uv.min, color});
        vertices.push_back({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color});
        vertices.push_back({rect.max, uv.max, color});
        vertices.push_back({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color});
        Join(first, first + 1, first + 2, first + 3);
    }
};

} // namespace Engine
