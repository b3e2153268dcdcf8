#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct Model;

/// The models that hold built meshes, so that those which have not been drawn for a while give theirs back: the
/// opponents of the match before, the costumes tried on in the wardrobe, an arena while the menu is up. A model that is
/// drawn again builds its meshes again. `System<MeshCache>()`; the renderer trims it before each frame, when no mesh
/// is in use.
class MeshCache : public Object {
public:
    /// Ten seconds at sixty frames a second: longer than a match keeps anything it shows out of sight.
    static constexpr std::uint32_t FramesKeptUndrawn = 600;

    /// The frame being drawn, for a model to note when it was.
    std::uint32_t GetFrame() const { return _frame; }
    /// A model that has built its first mesh.
    void Hold(const Model& model);
    /// Call once before each frame is drawn.
    void Trim();
    std::size_t GetHeldCount() const { return _held.size(); }

private:
    std::vector<Ref<const Model>> _held;
    std::uint32_t _frame = 0;
};

} // namespace Engine
