#include "engine/render/models/Model.h"

#include "engine/data/Reader.h"
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/MeshCache.h"
#include "engine/render/models/Skeleton.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

const ModelMesh& Model::GetMesh(MeshDetail level) const {
    constexpr std::array Refinements{0.5f, 0.7f, 1.0f, 2.0f};
    const auto index = static_cast<std::size_t>(level);
    MeshCache& cache = System<MeshCache>();
    _lastDrawn = cache.GetFrame();
    std::optional<ModelMesh>& mesh = _meshes[index];
    if (!mesh && std::ranges::none_of(_meshes, [](const auto& built) { return built.has_value(); }))
        cache.Hold(*this);
    // Once uploaded, the only copy is on the GPU, so a graphics context made since needs the mesh built again.
    if (!mesh || mesh->IsUploadLost())
        mesh = BuildMesh(*this, Refinements[index]);
    return *mesh;
}

void Model::ReleaseMeshes() const {
    for (std::optional<ModelMesh>& mesh : _meshes)
        mesh.reset();
}

void Model::OnRead(const Reader& reader) {
    // A model that is still being read has no skeleton yet, not even its root.
    if (base && base->_skeleton.empty())
        reader.Fail("a model cannot be built on itself");
    try {
        _skeleton = Skeleton::Build(*this);
        CheckParts(*this);
    } catch (const std::invalid_argument& fault) {
        reader.Fail(fault.what());
    }
}

} // namespace Engine
