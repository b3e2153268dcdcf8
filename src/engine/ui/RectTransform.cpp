/*
 * Lays out UI rectangles on demand. Changes only mark a rect and its ancestors stale; whoever asks
 * for a size or place calls `UpdateLayout`, which starts at the topmost rect and works down,
 * measuring content and placing children. Sizes passed between parent and child include the
 * margin, while `_rect` does not and is relative to the pivot. A node's local position is `_rest`,
 * the place that layout gave it, plus the offset `_x`, `_y`.
 */
#include "engine/ui/RectTransform.h"

#include "engine/base/ScopeExit.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

using enum Orientation;

void RectTransform::SizeShorthand::Read(const Reader& reader) {
    owner.SetSize(Engine::Read<Vec2>(reader));
}

Ref<RectTransform> RectTransform::Create(std::string name, const Ref<Node>& parent) {
    return Node::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

// Place and size

Vec2 RectTransform::GetAnchoredPosition() {
    // A difference means that something moved the node directly, so the offset has to be read back
    // from it first.
    if (Vec2{GetNode().GetLocalPosition()} != _nodePosition) {
        UpdateLayout();
        MoveRestTo(_rest);
    }
    return {_x, _y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _x = position.x;
    _y = position.y;
    MoveNode();
}

Vec2 RectTransform::GetSize() {
    return GetRect().GetSize();
}

void RectTransform::SetSize(Vec2 size) {
    // Fixed lengths replace whatever was set before, so the rect no longer follows its content or
    // its parent's room.
    SetWidth(Length::Fixed(size.x));
    SetHeight(Length::Fixed(size.y));
}

Rect RectTransform::GetRect() {
    UpdateLayout();
    return _rect;
}

Rect RectTransform::GetScreenRect() {
    // Taken before the transform, because updating the layout may still move the node.
    const Rect rect = GetRect();
    return GetScreenTransform().GetBounds(rect);
}

Rect RectTransform::GetRectIn(RectTransform& space) {
    space.UpdateLayout();
    const Rect rect = GetRect();
    // From this rect's space to the screen, and from there into `space`.
    return (space.GetScreenTransform().GetInverse() * GetScreenTransform()).GetBounds(rect);
}

Vec2 RectTransform::GetScreenPosition() {
    UpdateLayout();
    return GetNode().GetPosition();
}

void RectTransform::SetScreenPosition(Vec2 pixels) {
    // Brings `_rest` up to date first, as `MoveRestTo` then takes the offset from it.
    UpdateLayout();
    GetNode().SetPosition({pixels, 0});
    MoveRestTo(_rest);
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixels) {
    UpdateLayout();
    return GetScreenTransform().GetInverse() * pixels;
}

Affine2 RectTransform::GetLocalTransform() const {
    const Node& node = GetNode();
    const glm::mat3 turn = glm::mat3_cast(node.GetLocalRotation());
    const Vec3& scale = node.GetLocalScale();
    // The first two columns of the rotation are the turned x and y axes, and depth is dropped. A
    // quarter turn about z with a scale of (2, 1) gives (0, 2) and (-1, 0).
    return {Vec2{turn[0]} * scale.x, Vec2{turn[1]} * scale.y, node.GetLocalPosition()};
}

// Measuring

bool RectTransform::WantsAllRoom(Orientation axis) {
    const Length::Kind kind = GetGivenLength(axis).kind;
    if (kind != Length::Kind::Auto)
        return kind == Length::Kind::Fill;
    Measurable* content = FindParts().content;
    std::optional<bool>& wants = _measured.wantsAllRoom[static_cast<std::size_t>(axis)];
    // A rect without content has no size of its own to prefer, so it takes all the room.
    if (!wants)
        wants = !content || content->WantsAllRoom(axis);
    return *wants;
}

// Takes and returns a length with margin, but the limits apply without it: with a margin of 20 in
// total and a maximum of 100, 200 becomes 120. A fixed length ignores the limits, and the minimum
// wins over a smaller maximum.
float RectTransform::Limit(float length, Orientation axis) const {
    const Length given = GetGivenLength(axis);
    const float margin = Along(_margin.GetTotal(), axis);
    if (given.kind == Length::Kind::Fixed)
        return given.units + margin;
    const float least = Along({_minWidth, _minHeight}, axis);
    return std::max(std::min(length - margin, Along({_maxWidth, _maxHeight}, axis)), least) + margin;
}

float RectTransform::GetMinimum(Orientation axis) const {
    return Limit(0, axis);
}

float RectTransform::MeasureWidth() {
    Measurable* content = _width.kind == Length::Kind::Fixed ? nullptr : FindParts().content;
    if (!_measured.width)
        _measured.width = Limit((content ? content->MeasureWidth() : 0) + _margin.GetTotal().x, Horizontal);
    return *_measured.width;
}

float RectTransform::MeasureHeight(float width) {
    Measurable* content = _height.kind == Length::Kind::Fixed ? nullptr : FindParts().content;
    // Height depends on width, as in wrapped text, so the result holds only for the width it was
    // measured with. Just the latest one is remembered.
    if (!_measured.size || _measured.size->x != width) {
        const Vec2 margin = _margin.GetTotal();
        const float needed = content ? content->MeasureHeight(width - margin.x) : 0;
        _measured.size = {width, Limit(needed + margin.y, Vertical)};
    }
    return _measured.size->y;
}

float RectTransform::ChooseWidth(float room) {
    if (WantsAllRoom(Horizontal))
        return Limit(room, Horizontal);
    // A parent of no width is a mere point to hang things on, and sets no limit.
    return room > 0 ? Limit(std::min(MeasureWidth(), room), Horizontal) : MeasureWidth();
}

float RectTransform::ChooseHeight(float width, float room) {
    if (WantsAllRoom(Vertical))
        return Limit(room, Vertical);
    // A text or a picture can make do with less height; a layout cannot.
    const bool canShrink = room > 0 && !FindParts().layout;
    return canShrink ? Limit(std::min(MeasureHeight(width), room), Vertical) : MeasureHeight(width);
}

// Arranging

void RectTransform::InvalidateLayout() {
    // An ancestor that is stale and unmeasured already has its own ancestors marked: whatever measured or placed them
    // since would have measured or placed it too. Stopping there keeps a screen's many changes in one frame linear.
    for (RectTransform* rect = this; rect;) {
        rect->MarkStale();
        // An inactive node takes no part in its parent's layout, so its changes do not concern the
        // parent.
        RectTransform* parent = rect->GetNode().IsActive() ? rect->FindParent() : nullptr;
        rect = parent && !parent->IsMarkedStale() ? parent : nullptr;
    }
}

void RectTransform::MarkStale() {
    _isLayoutStale = true;
    _measured = {};
}

// Stale alone is not enough: a rect that was measured after it was marked may have passed its size
// on to ancestors, which then must be marked again.
bool RectTransform::IsMarkedStale() const {
    return _isLayoutStale && !_measured.width && !_measured.size && !_measured.wantsAllRoom[0] &&
           !_measured.wantsAllRoom[1];
}

void RectTransform::RebuildNow() {
    // Nodes that have never been awake are told of no changes, so nothing that they remember can be trusted.
    if (!GetNode().IsActiveInHierarchy()) {
        for (const Ref<RectTransform>& rect : GetNode().GetComponentsInChildren<RectTransform>()) {
            // Forgets the child lists and the parts throughout the subtree, so that both are
            // gathered afresh.
            rect->_areChildrenStale = true;
            rect->InvalidateParts();
        }
    }
    UpdateLayout();
}

void RectTransform::UpdateLayout() {
    RectTransform* parent = FindParent();
    // Ancestors go first, since placing them usually places this rect as well.
    if (parent)
        parent->UpdateLayout();
    // A layout or a child may ask for sizes while this rect is arranging; starting over here would
    // recurse.
    if (_isArranging)
        return;
    // A parent leaves inactive children out when it arranges, so they are placed here, each time
    // they are asked. A rect without a parent is placed in an empty area.
    if (parent && !GetNode().IsActive())
        PlaceByAnchors(parent->_rect);
    else if (!parent && _isLayoutStale)
        PlaceByAnchors({});
}

void RectTransform::PlaceByAnchors(const Rect& parent) {
    const Rect area{PointIn(parent, _anchorMin), PointIn(parent, _anchorMax)};
    // Width before height, because the height is measured for the width chosen.
    const float width = ChooseWidth(area.GetSize().x);
    Place(AlignIn(area, {width, ChooseHeight(width, area.GetSize().y)}, GetAnchorOr(Vec2{0.5f})));
}

void RectTransform::Place(const Rect& outer) {
    const Rect inner = _margin.Shrink(outer);
    MoveRestTo(PointIn(inner, _pivot.fraction));

    // The pivot is the local origin: a width of 100 with a pivot of 0.25 reaches from -25 to 75.
    // Margins larger than the room give a size of zero, not a negative one.
    const Rect rect = AlignIn({}, glm::max(inner.GetSize(), Vec2{0}), _pivot.fraction);
    const bool isResized = std::exchange(_rect, rect) != rect;
    // The exchange stands first so that the flag is cleared even when the size has changed too,
    // and before arranging, so that a change made meanwhile can set it again. If neither holds,
    // the children keep their places, which are relative to this rect.
    if (std::exchange(_isLayoutStale, false) || isResized)
        ArrangeChildren();
}

void RectTransform::MoveRestTo(Vec2 rest) {
    const Ref<Node> parent = GetNode().GetParent();
    const Vec2 position = GetNode().GetLocalPosition();
    if (position != _nodePosition) {
        // A node that was moved before it had a place under this parent stays where it was put, unless it has joined
        // a layout, which it is meant to obey.
        RectTransform* parentRect = FindParent();
        const bool isNew = parent != _restParent;
        if (!isNew || _floating || !parentRect || !parentRect->FindParts().layout) {
            // Under the same parent the node was moved relative to the old rest: put at 130 with a
            // rest of 100, it has an offset of 30, and lands at 230 when the rest becomes 200.
            // Under a new parent the old rest means nothing, so the new one counts.
            const Vec2 offset = position - (isNew ? rest : _rest);
            _x = offset.x;
            _y = offset.y;
        }
    }
    _rest = rest;
    _restParent = parent;
    MoveNode();
}

void RectTransform::MoveNode() {
    // Remembered exactly as written, so that any later difference shows that the node was moved
    // from elsewhere.
    _nodePosition = _rest + Vec2{_x, _y};
    if (const Vec3 position = GetNode().GetLocalPosition(); Vec2{position} != _nodePosition)
        GetNode().SetLocalPosition({_nodePosition, position.z});
}

void RectTransform::ArrangeChildren() {
    _isArranging = true;
    // Also resets the flag when arranging throws; otherwise this rect would never update again.
    const ScopeExit done{[this] { _isArranging = false; }};
    Layout* layout = FindParts().layout;
    if (layout)
        layout->Arrange(_rect);
    for (RectTransform* child : GetChildren()) {
        // A layout places its own children; floating ones are left out of it and follow their
        // anchors.
        if (!layout || child->_floating)
            child->PlaceByAnchors(_rect);
    }
}

// Neighbours

RectTransform* RectTransform::FindParent() const {
    const Ref<Node> parent = GetNode().GetParent();
    return parent ? parent->GetComponent<RectTransform>().Get() : nullptr;
}

std::span<RectTransform* const> RectTransform::GetChildren() {
    // The list is kept between calls and holds active children only, so whatever changes the
    // children or their activity must set the flag.
    if (std::exchange(_areChildrenStale, false)) {
        _children.clear();
        for (const Owned<Node>& child : GetNode().GetChildren()) {
            if (RectTransform* rect = child->IsActive() ? child->GetComponent<RectTransform>().Get() : nullptr)
                _children.push_back(rect);
        }
    }
    return _children;
}

const RectTransform::Parts& RectTransform::FindParts() {
    const auto components = GetNode().GetAllComponents();
    // The count reveals added and removed components, but not one that was switched on or off or
    // swapped for another; those need `InvalidateParts`.
    if (_parts.componentCount == components.size())
        return _parts;

    // Moves the old vector along to reuse its memory, while the other fields go back to their
    // defaults.
    _parts = {.enabled = std::move(_parts.enabled), .componentCount = components.size()};
    _parts.enabled.clear();
    for (const Owned<Component>& component : components) {
        _parts.isCanvas |= dynamic_cast<Canvas*>(component.Get()) != nullptr;
        _parts.hasTouchHandler |= IsTouchHandler(*component);
        // The canvas and touch flags above count disabled components too; from here on only
        // enabled ones matter.
        auto* part = dynamic_cast<UiComponent*>(component.Get());
        if (!part || !part->IsEnabled())
            continue;
        _parts.enabled.push_back(part);
        // A layout takes over as content even from a part found earlier. Without one, the first
        // measurable part is the content.
        if (auto* layout = dynamic_cast<Layout*>(part))
            _parts.content = _parts.layout = layout;
        else if (!_parts.content)
            _parts.content = dynamic_cast<Measurable*>(part);
    }
    return _parts;
}

std::span<UiComponent* const> RectTransform::GetParts() {
    return FindParts().enabled;
}

bool RectTransform::IsCanvas() {
    return FindParts().isCanvas;
}

bool RectTransform::HasTouchHandler() {
    return FindParts().hasTouchHandler;
}

void RectTransform::InvalidateParts() {
    // An empty count equals no size, so the next `FindParts` looks again.
    _parts.componentCount.reset();
    InvalidateLayout();
}

void RectTransform::OnEnable() {
    _areChildrenStale = true;
    if (RectTransform* parent = FindParent())
        parent->_areChildrenStale = true;
    InvalidateParts();
}

void RectTransform::OnDisable() {
    if (RectTransform* parent = FindParent())
        parent->OnChildrenChanged();
}

void RectTransform::OnChildrenChanged() {
    _areChildrenStale = true;
    InvalidateLayout();
}

} // namespace Engine
