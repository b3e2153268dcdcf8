#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// The topmost node of any canvas that catches a touch at that pixel; absent if it would reach the world.
Ref<Node> HitTest(Vec2 pixel);

inline bool IsPointerOverUi(Vec2 pixel) {
    return bool{HitTest(pixel)};
}

/// False inside a `CanvasGroup` that has its controls switched off.
bool DoGroupsAllowInteraction(const Node& node);

} // namespace Engine
