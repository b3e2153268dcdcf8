/*
 * Both the touch test and the click look the point up in the label's text layout. Nothing is kept
 * between them, so a click finds its link afresh and may find none.
 */
#include "engine/ui/controls/TextLinks.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/HitTest.h"

namespace Engine {

const PlacedLink* TextLinks::FindLink(Vec2 point) const {
    return GetNode().GetComponent<Label>()->GetTextLayout().FindLink(point);
}

TouchResponse TextLinks::RespondToTouch(Vec2 point, const Rect&) const {
    return FindLink(point) ? TouchResponse::Catch : TouchResponse::Ignore;
}

void TextLinks::OnPointerClick(const PointerEvent& event) {
    const PlacedLink* link = FindLink(GetRectTransform().ScreenToLocal(event.position));
    // A copy, because a handler may change the text.
    if (link && DoGroupsAllowInteraction(GetNode()))
        OnLinkClicked.Raise(std::string{link->id});
}

} // namespace Engine
