/*
 * Lays a model's bones over a copy of its base's skeleton, or over a lone root when it has no
 * base. `Place` looks up the parent by name among the bones so far, so a parent always ends up
 * before its children, and `ModelRenderer` relies on that.
 */
#include "engine/render/models/Skeleton.h"

#include "engine/render/models/Model.h"

#include <stdexcept>

namespace Engine::Skeleton {
namespace {

using Bone = ModelMesh::Bone;

void Place(std::vector<Bone>& bones, const ModelBone& bone) {
    auto placed = std::ranges::find(bones, bone.name, &Bone::name);
    if (placed == bones.end())
        placed = bones.insert(bones.end(), {bone.name, Find(bones, bone.parent)});
    // A bone that was there already keeps its parent and its index; only its place and turn
    // change.
    placed->position = bone.at;
    placed->rotation = Math::FromEuler(bone.turn);
}

ModelBone GetTwin(const ModelBone& bone) {
    if (GetTwinName(bone.name) == bone.name)
        throw std::invalid_argument(fmt::format("the mirrored bone \"{}\" has to end in L or R", bone.name));
    // Mirrors across x: (0.2, 1, 0) becomes (-0.2, 1, 0), and the turns about y and z reverse. The
    // parent is swapped too, so it needs its twin listed first.
    return {GetTwinName(bone.name), GetTwinName(bone.parent), bone.at * Vec3(-1, 1, 1), bone.turn * Vec3(1, -1, -1)};
}

} // namespace

std::vector<Bone> Build(const Model& model) {
    std::vector<Bone> bones = model.base ? model.base->GetSkeleton() : std::vector<Bone>(1);
    for (const ModelBone& bone : model.bones) {
        if (bone.name.empty())
            throw std::invalid_argument("a bone needs a name");
        Place(bones, bone);
        if (bone.mirror)
            Place(bones, GetTwin(bone));
    }
    // The root counts towards the limit, but not in the message.
    if (bones.size() > ModelMesh::MaxBones)
        throw std::invalid_argument(fmt::format("a model has at most {} bones", ModelMesh::MaxBones - 1));
    return bones;
}

std::size_t Find(std::span<const Bone> bones, std::string_view name) {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end())
        throw std::invalid_argument(fmt::format("there is no bone \"{}\"", name));
    return found - bones.begin();
}

std::string GetTwinName(std::string name) {
    if (name.ends_with('L') || name.ends_with('R'))
        name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

} // namespace Engine::Skeleton
