#pragma once

#include "engine/render/models/ModelMesh.h"
#include "engine/render/models/ModelPart.h"

#include <array>
#include <optional>

namespace Engine {

/// How finely curves are cut, for a model that is tiny in the picture, small, as authored, or filling it.
enum class MeshDetail { Distant, Far, Normal, CloseUp };

/// Rounded shapes on bones: assets/models/<name>.json. The format is described in docs/art.md.
struct Model : Asset {
    /// A model whose bones, parts, palette and look this one starts from.
    const Model* base = nullptr;
    /// Named parts of the base to leave out.
    std::vector<std::string> without;
    Palette palette;
    /// For the parts that name no material of their own.
    std::optional<std::string> material;
    /// Materials that only this model uses.
    std::map<std::string, MaterialSettings> materials;
    /// The radius of the soft shadow that follows it over the ground.
    std::optional<float> shadow;
    /// Scales how finely curves are cut.
    std::optional<float> detail;
    std::vector<ModelBone> bones;
    std::vector<ModelPart> parts;

    /// Built on first use, so a game that is not drawn never pays for it, and counted as drawn in this frame. Good
    /// until the end of the frame: `MeshCache` gives the meshes of a model back once it has not been drawn for a while.
    const ModelMesh& GetMesh(MeshDetail level = MeshDetail::Normal) const;
    const std::vector<ModelMesh::Bone>& GetSkeleton() const { return _skeleton; }

    /// This model's value of an optional field, or that of the nearest base which sets it.
    template <class T>
    T GetInherited(std::optional<T> Model::* field, T fallback) const {
        return (this->*field).value_or(base ? base->GetInherited(field, fallback) : fallback);
    }

    void OnRead(const Reader& reader);

    DESCRIBE(Model, (Asset), base, without, palette, material, materials, shadow, detail, bones, parts)

private:
    friend class MeshCache;

    void ReleaseMeshes() const;

    mutable std::array<std::optional<ModelMesh>, 4> _meshes;
    /// In `MeshCache`'s count.
    mutable std::uint32_t _lastDrawn = 0;
    std::vector<ModelMesh::Bone> _skeleton;
};

} // namespace Engine
