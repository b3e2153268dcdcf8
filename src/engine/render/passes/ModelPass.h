#pragma once

#include "engine/render/gl/Gpu.h"
#include "engine/render/models/ModelMesh.h"
#include "engine/render/passes/ModelShaders.h"

#include <span>
#include <vector>

namespace Engine {

/// What sets one drawing of a model apart from another. Only a different material costs a draw of its own.
struct ModelLook {
    const MaterialSettings* material = nullptr;
    Color tint;
    Color emission = Color::Clear;
    Color flash = Color::Clear;
};

/// Collects the models in view, and draws all copies of a boneless mesh at once.
class ModelPass {
public:
    /// In the order in which they are drawn. `Ground` is what is see-through and lies flat, such as painted shadows.
    enum class Stage { Opaque, Ground, Blended };

    void Clear();
    /// `placements` has one matrix for each bone of the mesh. The mesh and the material have to last until drawn.
    void Add(const ModelMesh& mesh, std::span<const Mat4> placements, const ModelLook& look, float distance);
    void Sort();
    void Draw(Stage stage, const View& view, const Lighting& lighting, float time);

private:
    struct Instance {
        std::array<Vec4, 3> rows;
        Color tint;
        Color emission;
        Color flash;
    };

    struct Item {
        Stage stage;
        /// Lower is drawn earlier.
        float order;
        const ModelMesh::Section* section;
        const MaterialSettings* material;
        const ModelMesh* mesh;
        std::size_t firstBoneRow;
        Instance instance;
    };

    static GeometryBuffer& Upload(const ModelMesh& mesh);
    void DrawBatch(std::span<const Item> batch, const View& view, const Lighting& lighting, float time);

    ModelShaders _shaders;
    std::vector<Item> _items;
    std::vector<Vec4> _boneRows;
    std::vector<Instance> _instances;
};

} // namespace Engine
