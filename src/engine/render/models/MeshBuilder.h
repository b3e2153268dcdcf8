#pragma once

#include "engine/render/models/ModelMesh.h"

namespace Engine {

struct Model;

/// Throws `std::invalid_argument` when a part names a colour, bone or material that is not there. Far cheaper than
/// building the mesh.
void CheckParts(const Model& model);
/// Merges the parts of a model, its bases and all that they include. `refinement` multiplies the sides of curves.
ModelMesh BuildMesh(const Model& model, float refinement);

} // namespace Engine
