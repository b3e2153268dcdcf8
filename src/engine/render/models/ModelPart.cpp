/*
 * Checks the numbers and lists of a part against what its shape needs, and reports each failed
 * condition through the reader.
 */
#include "engine/render/models/ModelPart.h"

#include "engine/data/Reader.h"

namespace Engine {

void ModelPart::OnRead(const Reader& reader) const {
    const auto require = [&](bool condition, const char* problem) {
        if (!condition)
            reader.Fail(problem);
    };
    require(size.x > 0 && size.y > 0 && size.z > 0, "a size has to be above zero on every axis");
    // The product is zero as soon as one axis is; negative scales pass.
    require(scale.x * scale.y * scale.z != 0, "a scale cannot be zero on any axis");
    // Sides left open count as 3 and so pass.
    require(sides.value_or(3) >= 3 && tips >= 2, "a shape has at least 3 sides, and a star at least 2 tips");
    require(shape != PartShape::Group || include || !parts.empty(), "a part needs a shape, parts or an include");
    require(shape != PartShape::Tube || path.size() >= 2, "a tube needs a path of at least 2 points");
    // Only neighbours are compared: a path may return to an earlier point, but not stay on one.
    require(std::ranges::adjacent_find(path) == path.end(), "a path repeats a point");
    require(shape != PartShape::Lathe || points.size() >= 2, "a lathe needs at least 2 points");
    require(shape != PartShape::Extrude || points.size() >= 3, "an extrusion needs at least 3 points");
}

} // namespace Engine
