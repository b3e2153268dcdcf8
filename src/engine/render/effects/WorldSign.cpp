#include "engine/render/effects/WorldSign.h"

#include "engine/render/passes/DrawQueue.h"

#include <glm/gtx/transform.hpp>

namespace Engine {

void WorldSign::Submit(DrawQueue& queue) const {
    const Node& node = GetNode();
    const View& view = queue.GetView();
    const Vec3 scale = node.GetWorldScale();
    if (color.a <= 0 || scale.x * scale.y == 0 || view.WorldToScreen(node.GetPosition()).z <= 0)
        return;

    // The list works in pixels, so that letters are rasterised at about the size they are seen.
    const float pixelsPerUnit = std::abs(scale.y) / view.GetPixelSizeAt(node.GetPosition());
    const float pixelsPerPoint = pixelsPerUnit / PointsPerUnit;
    _list.Reset();
    _list.SetTransform({{pixelsPerPoint, 0}, {0, pixelsPerPoint}, {0, 0}});
    Paint(_list);

    const Quat rotation = facesCamera ? view.GetRotation() : node.GetRotation();
    queue.AddSign(_list,
                  glm::translate(node.GetPosition()) * glm::mat4_cast(rotation) * glm::scale(scale / pixelsPerUnit),
                  onTop);
}

} // namespace Engine
