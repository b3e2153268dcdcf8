#include "engine/render/models/MeshCache.h"

#include "engine/render/models/Model.h"

namespace Engine {
namespace {

/// Looking at every model each frame would find nothing new most of the time.
constexpr std::uint32_t FramesBetweenLooks = 60;

} // namespace

void MeshCache::Hold(const Model& model) {
    _held.emplace_back(&model);
}

void MeshCache::Trim() {
    ++_frame;
    if (_frame % FramesBetweenLooks != 0)
        return;
    std::erase_if(_held, [this](const Ref<const Model>& model) {
        if (!model)
            return true;
        if (_frame - model->_lastDrawn <= FramesKeptUndrawn)
            return false;
        model->ReleaseMeshes();
        return true;
    });
}

} // namespace Engine
