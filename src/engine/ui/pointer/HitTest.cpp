/*
 * Finds the node under a pixel. `HitTest` brings the layout up to date, then goes through the
 * canvases from last to first, and `FindHit` descends each one's rectangles with the point
 * converted to the space of each. The first hit ends the search. The walk over canvas groups
 * serves both this and the question of whether controls may react.
 */
#include "engine/ui/pointer/HitTest.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/pointer/PointerHandlers.h"

#include <ranges>

namespace Engine {
namespace {

bool HandlesTouches(RectTransform& rect) {
    // A UI component says for itself where it catches; any other handler catches all over its rectangle.
    return rect.HasTouchHandler() && std::ranges::any_of(rect.GetNode().GetAllComponents(), [](const auto& each) {
               return each->IsEnabled() && IsTouchHandler(*each) && !dynamic_cast<UiComponent*>(each.Get());
           });
}

/// `point` is in the rectangle's own space.
RectTransform* FindHit(RectTransform& rect, Vec2 point) {
    // Only a provisional answer: a part can still exclude the point, and a child that is hit takes
    // precedence.
    bool catches = rect.GetPlacedRect().Contains(point) && HandlesTouches(rect);
    for (const UiComponent* part : rect.GetParts()) {
        const TouchResponse response = part->RespondToTouch(point, rect.GetPlacedRect());
        // Excluding cuts off the whole subtree, even if the rectangle or an earlier part caught
        // the point.
        if (response == TouchResponse::Exclude)
            return nullptr;
        catches |= response == TouchResponse::Catch;
    }

    // Last child first, so that of overlapping siblings the later one wins. A child may be hit
    // outside its parent's rectangle, as that alone stops nothing.
    for (RectTransform* child : rect.GetChildren() | std::views::reverse) {
        const Affine2 transform = child->GetLocalTransform();
        // Nested canvases are left to the loop in `HitTest`. A determinant of 0, as with a scale
        // of 0, has no inverse to convert the point with.
        if (child->IsCanvas() || transform.GetDeterminant() == 0)
            continue;
        if (RectTransform* hit = FindHit(*child, transform.GetInverse() * point))
            return hit;
    }
    return catches ? &rect : nullptr;
}

// Asks the groups from the node up to the root and stops at the first refusal. Nodes with no
// group, or a disabled one, count as agreeing.
template <class Predicate>
bool DoAllGroups(const Node& node, Predicate predicate) {
    const Ref<CanvasGroup> group = node.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !predicate(*group))
        return false;
    const Ref<Node> parent = node.GetParent();
    return !parent || DoAllGroups(*parent, predicate);
}

} // namespace

Ref<Node> HitTest(Vec2 pixel) {
    Canvases& canvases = System<Canvases>();
    canvases.UpdateLayout();
    for (const Canvas* canvas : canvases.GetAll() | std::views::reverse) {
        RectTransform& rect = canvas->GetRectTransform();
        // The groups checked here are those on the canvas's own node and above it.
        const bool isTouchable =
            canvas->GetLayer() != CanvasLayer::Backdrop && rect.GetScreenTransform().GetDeterminant() != 0 &&
            DoAllGroups(rect.GetNode(), [](auto& each) { return each.blocksTouches && each.alpha > 0; });
        if (RectTransform* hit = isTouchable ? FindHit(rect, rect.ScreenToLocal(pixel)) : nullptr)
            return &hit->GetNode();
    }
    return nullptr;
}

bool DoGroupsAllowInteraction(const Node& node) {
    return DoAllGroups(node, [](const CanvasGroup& group) { return group.interactable; });
}

} // namespace Engine
