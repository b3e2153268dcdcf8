/*
 * Keeps a node for each bone of a model and turns those nodes into one draw and one blob of shadow
 * whenever it is submitted. `BindBones` fills `_bones` in skeleton order, so one index serves the
 * skeleton, the nodes and the matrices that `Submit` gathers. It has to run before a pose is set
 * or a bone is read, which is why `Awake`, `SetModel` and `GetBone` can each start it. `Submit`
 * takes the world matrices afresh, picks a mesh by how large the model appears, and leaves out the
 * mesh when the view does not see it.
 */
#include "engine/render/models/ModelRenderer.h"

#include "engine/render/Quality.h"
#include "engine/render/models/Skeleton.h"
#include "engine/render/passes/DrawQueue.h"

namespace Engine {
namespace {

// A matrix's first three columns are its scaled axes, so their lengths are the scales. The largest
// keeps a bounding sphere big enough under uneven scaling: (1, 2, 1) gives 2.
float GetLargestScale(const Mat4& matrix) {
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

Ref<Node> FindChild(const Node& parent, std::string_view name) {
    for (const Owned<Node>& child : parent.GetChildren()) {
        if (child->name == name)
            return child;
    }
    return nullptr;
}

MeshDetail ChooseDetail(const Model& model, const View& view, const Mat4& placement) {
    constexpr float LargestProp = 6;
    constexpr float DistantPixelsPerUnit = 42;
    constexpr float FarPixelsPerUnit = 75;
    constexpr float CloseUpPixelsPerUnit = 150;
    constexpr float TallPicture = 1700;
    const float detail = System<Quality>().GetSettings().detail;

    // How near scenery is cannot be told from its origin, so it goes by the size of the picture.
    const ModelMesh& mesh = model.GetMesh();
    // With `detail` at 1, a picture 1080 pixels high gets `Normal` and one 2160 high gets
    // `CloseUp`.
    if (glm::distance(mesh.boundsMin, mesh.boundsMax) > LargestProp)
        return view.GetPixels().y * detail >= TallPicture ? MeshDetail::CloseUp : MeshDetail::Normal;

    // Comparing products instead of dividing by the distance keeps an eye right at the origin from
    // dividing by zero. With a pixel size of 0.001, a distance of 10 and a scale and detail of 1,
    // a unit covers 1 / 0.01 = 100 pixels, which is `Normal`.
    const float pixelSize = view.GetPixelSize() * glm::distance(view.GetEye(), Vec3(placement[3]));
    const float unit = GetLargestScale(placement) * detail;
    if (unit > CloseUpPixelsPerUnit * pixelSize)
        return MeshDetail::CloseUp;
    if (unit > FarPixelsPerUnit * pixelSize)
        return MeshDetail::Normal;
    return unit > DistantPixelsPerUnit * pixelSize ? MeshDetail::Far : MeshDetail::Distant;
}

// Expects `placements` in the order of the mesh's bones. A mesh without a skeleton is tested as
// one sphere round its box; bones without reach are skipped.
bool IsInView(const View& view, const ModelMesh& mesh, std::span<const Mat4> placements) {
    if (!mesh.HasSkeleton()) {
        const Vec3 center = placements[0] * Vec4((mesh.boundsMin + mesh.boundsMax) / 2.0f, 1);
        return view.Sees(center, glm::distance(mesh.boundsMin, mesh.boundsMax) / 2 * GetLargestScale(placements[0]));
    }
    // Bone by bone, because a ragdoll flies far from its node.
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (mesh.bones[i].reach > 0 &&
            view.Sees(placements[i][3], mesh.bones[i].reach * GetLargestScale(placements[i])))
            return true;
    }
    return false;
}

} // namespace

void ModelRenderer::SetModel(const Model* model) {
    _model = model;
    BindBones();
}

Node& ModelRenderer::GetBone(std::string_view name) {
    if (_bones.empty())
        BindBones();
    return *_bones.at(Skeleton::Find(Ref(_model)->GetSkeleton(), name));
}

// The skeleton holds its rest pose in the model's space, but nodes want theirs relative to the
// parent, so the parent's rotation is undone. Below an unturned parent at height 1, a bone at
// height 1.5 gets a local height of 0.5. Index 0 is left out, or the renderer's own node would be
// moved.
void ModelRenderer::ResetPose() {
    for (std::size_t i = 1; i < _bones.size(); ++i) {
        const ModelMesh::Bone& bone = _model->GetSkeleton()[i];
        const ModelMesh::Bone& parent = _model->GetSkeleton()[bone.parent];
        _bones[i]->SetLocalPosition(glm::inverse(parent.rotation) * (bone.position - parent.position));
        _bones[i]->SetLocalRotation(glm::inverse(parent.rotation) * bone.rotation);
        _bones[i]->SetLocalScale(Vec3(1));
    }
}

void ModelRenderer::Awake() {
    // `SetModel` or `GetBone` may have bound the bones already, and binding again would throw away
    // a pose set since.
    if (_bones.empty())
        BindBones();
}

void ModelRenderer::BindBones() {
    _bones.assign(1, &GetNode());
    if (!_model)
        return;

    for (const ModelMesh::Bone& bone : std::span(_model->GetSkeleton()).subspan(1)) {
        // Works because a parent comes before its children in the skeleton, so its node is already
        // in the list.
        const Ref<Node> parent = _bones[bone.parent];
        Ref<Node> node = FindChild(*parent, bone.name);
        // A template's child may sit directly below the renderer's node; it is then moved to where
        // the skeleton wants it.
        if (!node && (node = FindChild(GetNode(), bone.name)))
            node->SetParent(parent);
        if (!node) {
            node = Node::Create(bone.name, parent);
            node->layer = GetNode().layer;
        }
        _bones.push_back(node);
    }
    ResetPose();
}

void ModelRenderer::Submit(DrawQueue& queue) const {
    if (!_model || tint.a <= 0)
        return;

    // `Skeleton::Build` refuses more than `MaxBones` bones, root included, so a bound skeleton
    // fits.
    std::array<Mat4, ModelMesh::MaxBones> storage;
    const std::span placements = std::span(storage).first(_bones.size());
    for (std::size_t i = 0; i < _bones.size(); ++i)
        placements[i] = (_bones[i] ? *_bones[i] : GetNode()).GetWorldMatrix();

    const ModelMesh& mesh = _model->GetMesh(ChooseDetail(*_model, queue.GetView(), placements[0]));
    if (IsInView(queue.GetView(), mesh, placements))
        queue.models.Add(mesh, placements, {material, tint, emission, flash},
                         glm::distance(queue.GetView().GetEye(), Vec3(placements[0][3])));

    // Under the first bone, which is the hips of a character, so that the shadow follows a fall.
    const Mat4& caster = placements[mesh.HasSkeleton() ? 1 : 0];
    // Stands apart from the test of the view, since a shadow can be seen while its caster is not.
    // It fades with both the tint and the material.
    if (const float radius = _model->GetInherited(&Model::shadow, 0.0f); castsShadow && radius > 0)
        queue.AddShadow(caster[3], radius * GetLargestScale(caster), tint.a * (material ? material->color.a : 1));
}

} // namespace Engine
