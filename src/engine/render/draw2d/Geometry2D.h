#pragma once

#include "engine/render/sprites/Bitmap.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// The GL name of a texture.
using TextureName = std::uint32_t;

/// What triangles are textured with.
struct Surface2D {
    enum class Kind { Solid, AtlasPage, External };

    Kind kind = Kind::Solid;
    /// The page's index or the texture's name.
    std::uint32_t id = 0;

    static Surface2D Page(std::uint32_t index) { return {Kind::AtlasPage, index}; }
    bool operator==(const Surface2D&) const = default;
};

/// Finished triangles, in pixels, grouped into the calls that draw them.
struct Geometry2D {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
        float greyscale = 0;
    };

    struct Batch {
        Surface2D surface;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace Engine
