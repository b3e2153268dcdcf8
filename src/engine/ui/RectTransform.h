#pragma once

// Every node of a screen is a rectangle, measured in canvas units with y up.
//
// Its *area* is its parent's rectangle, or the part of it between `anchorMin` and `anchorMax`. Less its `margin`, that
// is the room it has. On each axis its size is a number, or all the room ("fill"), or what its content needs ("auto",
// the default; without content that too is all the room). Its `anchor` point then lies on the same point of the room,
// moved by `x` and `y`. Under a layout, the layout chooses the place instead, and `x` and `y` move it from there.
//
// The node stands at the rectangle's `pivot`, its middle unless set, and turns and scales about it. Moving the node is
// the same as changing `x` and `y`. The world space of all canvases is the display's pixels, so a world position can be
// copied from one rectangle to any other.
//
// A change only marks the rectangle and its ancestors. They are laid out before the frame is drawn, or sooner when
// someone asks a rectangle for its size or place.

#include "engine/render/draw2d/Affine2.h"
#include "engine/scene/Node.h"
#include "engine/ui/layout/Measures.h"

#include <limits>

namespace Engine {

class Layout;
class Measurable;
class UiComponent;

/// The place and size of a node on a canvas.
class RectTransform final : public Component {
public:
    /// A new child of `parent` with a rectangle that fills it.
    static Ref<RectTransform> Create(std::string name, const Ref<Node>& parent);

    /// `x` and `y`.
    Vec2 GetAnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    Vec2 GetSize();
    void SetSize(Vec2 size);
    void SetWidth(Length width) { Change(_width, width); }
    void SetHeight(Length height) { Change(_height, height); }
    /// `Auto` unless set.
    Length GetGivenLength(Orientation axis) const { return axis == Orientation::Horizontal ? _width : _height; }

    Vec2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 fraction) { Change(_anchorMin, fraction); }
    void SetAnchorMax(Vec2 fraction) { Change(_anchorMax, fraction); }
    void SetAnchor(Vec2 fraction) { Change(_anchor, std::optional{Alignment{fraction}}); }
    void SetMargin(Edges margin) { Change(_margin, margin); }

    /// In its own space.
    Rect GetRect();
    /// The upright box around it, in pixels or in the space of another rectangle.
    Rect GetScreenRect();
    Rect GetRectIn(RectTransform& space);
    /// Where its pivot is, in pixels.
    Vec2 GetScreenPosition();
    void SetScreenPosition(Vec2 pixels);
    Vec2 ScreenToLocal(Vec2 pixels);

    /// Lays out all that is above and below it, so that the positions of their nodes can be read.
    void RebuildNow();
    void InvalidateLayout();

    // What layouts use. These lengths include the margin.

    /// Its active children that are rectangles.
    std::span<RectTransform* const> GetChildren();
    /// Placed by its own anchors even under a layout, as a badge or a backdrop is.
    bool IsFloating() const { return _floating; }
    bool WantsAllRoom(Orientation axis);
    /// Its weight when a row or a column shares out what is left; 0 if it keeps its own length.
    float GetFlex(Orientation axis) { return _flex > 0 ? _flex : WantsAllRoom(axis) ? 1.0f : 0.0f; }
    Vec2 GetAnchorOr(Vec2 fallback) const { return _anchor ? _anchor->fraction : fallback; }
    float GetMinimum(Orientation axis) const;
    float MeasureWidth();
    float MeasureHeight(float width);
    float ChooseWidth(float room);
    float ChooseHeight(float width, float room);
    /// Takes that place in its parent's space, and lays out its children if need be.
    void Place(const Rect& outer);

    // What drawing and hit tests use. They see the last layout.

    const Rect& GetPlacedRect() const { return _rect; }
    Affine2 GetLocalTransform() const;
    Affine2 GetScreenTransform() const { return Affine2::FromMatrix(GetNode().GetWorldMatrix()); }
    /// The enabled `UiComponent`s of its node.
    std::span<UiComponent* const> GetParts();
    void InvalidateParts();
    RectTransform* FindParent() const;
    /// It has a `Canvas`, and so is drawn in that canvas's turn instead of with its parent.
    bool IsCanvas();
    /// A component of its node handles touches.
    bool HasTouchHandler();
    void UpdateLayout();

    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override;

private:
    /// `size="96"` or `size="200 80"`, short for a width and a height.
    struct SizeShorthand {
        RectTransform& owner;
        void Read(const Reader& reader);
    };

    /// What it has found among its node's components.
    struct Parts {
        std::vector<UiComponent*> enabled;
        Layout* layout = nullptr;
        Measurable* content = nullptr;
        bool isCanvas = false;
        bool hasTouchHandler = false;
        /// Empty when they have to be looked for again.
        std::optional<std::size_t> componentCount;
    };

    struct Measurements {
        std::optional<float> width;
        /// The height, and the width that it holds for.
        std::optional<Vec2> size;
        std::array<std::optional<bool>, 2> wantsAllRoom;
    };

    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            InvalidateLayout();
    }

    const Parts& FindParts();
    void MarkStale();
    /// Stale, with nothing measured since it was marked.
    bool IsMarkedStale() const;
    float Limit(float length, Orientation axis) const;
    void PlaceByAnchors(const Rect& parent);
    void MoveRestTo(Vec2 rest);
    void MoveNode();
    void ArrangeChildren();

    std::optional<Alignment> _anchor;
    float _x = 0;
    float _y = 0;
    Length _width;
    Length _height;
    SizeShorthand _size{*this};
    float _minWidth = 0;
    float _minHeight = 0;
    float _maxWidth = Unlimited;
    float _maxHeight = Unlimited;
    Edges _margin;
    Alignment _pivot;
    Vec2 _anchorMin{0};
    Vec2 _anchorMax{1};
    float _flex = 0;
    bool _floating = false;

    Rect _rect;
    /// Where the node would stand if `x` and `y` were 0, and under which parent that was worked out.
    Vec2 _rest;
    Ref<Node> _restParent;
    /// Where it last put the node, to tell when someone else has moved it.
    Vec2 _nodePosition;

    Parts _parts;
    Measurements _measured;
    std::vector<RectTransform*> _children;
    bool _areChildrenStale = true;
    bool _isLayoutStale = true;
    bool _isArranging = false;

    DESCRIBE(RectTransform, (Component), _anchor, _x, _y, _width, _height, _size, _minWidth, _minHeight, _maxWidth,
             _maxHeight, _margin, _pivot, _anchorMin, _anchorMax, _flex, _floating)
};

} // namespace Engine
