#pragma once

#include "engine/render/models/ModelMesh.h"

#include <span>
#include <string_view>

namespace Engine {

struct Model;

/// Turns the bones that a model and its bases list into one tree. Faults throw `std::invalid_argument`.
namespace Skeleton {

/// The root comes first and has no name. A bone that a base already has is moved, not added.
std::vector<ModelMesh::Bone> Build(const Model& model);
std::size_t Find(std::span<const ModelMesh::Bone> bones, std::string_view name);
/// Swaps a final "L" and "R"; a bone in the middle is its own twin.
std::string GetTwinName(std::string name);

} // namespace Skeleton
} // namespace Engine
