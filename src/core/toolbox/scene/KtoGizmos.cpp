/*
 * Builds a throwaway node whose line traces a circle, then destroys it after a wait or straight
 * away.
 */
#include "core/toolbox/scene/KtoGizmos.h"

#include "core/toolbox/timing/WaitExtensions.h"
#include "engine/render/effects/LineRenderer.h"

namespace Kto::Toolbox::KtoGizmos {

void DrawCircle(Vec3 origin, float radius, Vec3 axis, CircleStyle style) {
    const Ref<Node> node = Node::Create("Gizmo");
    const Ref<LineRenderer> line = node->AddComponent<LineRenderer>();
    line->tint = style.color;

    const Vec3 normal = Math::Normalized(axis);
    // The cross product needs a helper that is not parallel to the normal. For a normal along x,
    // `Right` would give a zero vector with no direction, so `Up` is taken.
    const Vec3 notParallel = std::abs(normal.x) < 0.5f ? Axis::Right : Axis::Up;
    const Vec3 spoke = Math::Normalized(glm::cross(normal, notParallel)) * radius;
    // Runs up to and including `points`, so that the last point closes the ring: 36 gives 37
    // points, 10 degrees apart.
    for (int i = 0; i <= style.points; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(style.points);
        line->points.push_back(origin + Math::AngleAxis(degrees, normal) * spoke);
    }

    if (style.duration > 0)
        WaitExtensions::WaitForSeconds(line.Get(), style.duration, [node] { node->Destroy(); });
    else
        node->Destroy();
}

} // namespace Kto::Toolbox::KtoGizmos
