#include "engine/render/models/Model.h"

#include "engine/data/Reader.h"
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/Skeleton.h"

#include <stdexcept>

namespace Engine {

const ModelMesh& Model::GetMesh() const {
    if (!_mesh)
        _mesh = BuildMesh(*this);
    return *_mesh;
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
