#pragma once

#include "engine/render/sprites/Atlas.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// The GL name of a texture.
using TextureName = std::uint32_t;

/// What triangles are textured with.
struct Surface2D {
    /// A coverage page holds only white coverage, in one channel; see `Atlas`.
    enum class Kind { Solid, AtlasPage, CoveragePage, External };

    Kind kind = Kind::Solid;
    /// The page's index or the texture's name.
    std::uint32_t id = 0;

    static Surface2D Page(const AtlasRegion& region) {
        return {region.isCoverage ? Kind::CoveragePage : Kind::AtlasPage, region.page};
    }
    bool operator==(const Surface2D&) const = default;
};

/// Finished triangles, in pixels, grouped into the calls that draw them.
struct Geometry2D {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
        float greyscale = 0;
        /// 1 where the batch's coverage page is read instead of its colour page.
        std::uint8_t readsCoverage = 0;
    };

    /// A call that draws from an atlas reads a colour page and a coverage page together, so that letters and the
    /// pictures around them need not take turns.
    struct Batch {
        static constexpr std::uint32_t NoPage = ~std::uint32_t{0};

        /// Solid, External, or AtlasPage with the colour page's index (`NoPage` while it has none).
        Surface2D surface;
        std::uint32_t coveragePage = NoPage;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace Engine
