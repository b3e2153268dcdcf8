#pragma once

#include "engine/render/geometry/Surface.h"
#include "engine/render/models/ModelPart.h"

namespace Engine {

/// The part's shape about its own origin. `detail` scales how finely curves are cut, which otherwise follows their
/// size. `refinement` multiplies the sides of all that is meant to look round.
Surface MakePartSurface(const ModelPart& part, float detail, float refinement);

} // namespace Engine
