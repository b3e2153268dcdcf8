#pragma once

#include "engine/async/TaskSource.h"
#include "engine/base/Event.h"
#include "engine/tween/Ease.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "engine/ui/scroll/ScrollAxis.h"

namespace Engine {

/// A window on longer content, which scrolls along one axis in unscaled time. A drag across that axis goes to the
/// scroll view around it. Positions are units from the top or the left of the content; they are the content's anchored
/// y, or minus its anchored x, and may as well be set that way.
class ScrollView : public Layout, public IDragHandler {
public:
    /// With the new position.
    Event<float> OnScrolled;
    /// A finger has landed anywhere in it.
    Event<> OnTouched;
    /// Whether fingers and the wheel move it.
    bool scrollable = true;
    /// Whether it can be pulled past its ends.
    bool elastic = true;
    /// Whether it comes to rest at an item once let go. A flick goes on to the next item at least.
    bool snaps = false;

    Orientation GetOrientation() const { return _orientation; }
    RectTransform& GetContent() const { return *_content; }
    float GetViewportLength() const;
    /// The furthest position.
    float GetRange();

    float GetPosition() const;
    /// Kept within the range. Stops any other movement.
    void SetPosition(float position);
    /// From 0 at the bottom or the left to 1 at the top or the right.
    float GetNormalizedPosition();
    void SetNormalizedPosition(float fraction);
    /// The position that puts something in the content at the view's start (0), middle (0.5) or end (1).
    float FindPositionOf(RectTransform& item, float alignment = 0.5f);

    /// Ends on arrival, or as soon as a touch or another movement takes over.
    Task<> ScrollTo(float position, float seconds, Ease ease = Ease::InOutQuad);
    /// At once, by as little as will show it.
    void ScrollIntoView(RectTransform& item);
    void StopMovement();

    // Items: the content's children in their order, or a list's cells.

    virtual int GetItemCount();
    /// The position that it comes to rest at for that item, within the range: the item where the first one starts.
    virtual float GetItemPosition(int index);
    /// The item whose position is nearest, the first of those that share it; 0 without items.
    virtual int FindItemNear(float position);
    /// The next item that way (+1 or -1) that it can move to, or the same one at an end.
    int FindNextItem(int index, int direction);
    /// Glides there, and ends on arrival or when a touch takes over.
    Task<> ScrollToItem(int index, float seconds, Ease ease = Ease::OutCubic);

    float GetVelocity() const { return _axis.GetVelocity(); }
    bool IsGliding() const { return _glide.has_value(); }

    void Update() override;
    void OnDisable() override;

    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    bool WantsAllRoom(Orientation axis) override { return axis == _orientation || axis == Orientation::Horizontal; }
    void Arrange(const Rect& rect) override;

    TouchResponse RespondToTouch(Vec2 point, const Rect& rect) const override;
    bool InterceptPress(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    struct Glide {
        float from;
        float to;
        float seconds;
        Ease ease;
        float elapsed = 0;
        TaskSource<> done;
    };

    /// Of a movement of the content in its parent's space.
    float ToDistance(Vec2 movement) const;
    void FollowContent();
    void MoveContent();
    void StepGlide(float seconds);
    void EndGlide();
    /// Comes to rest at the item nearest to where it would coast, or the next one for a quick flick.
    void SnapFrom(float position, float velocity);

    Orientation _orientation = Orientation::Vertical;
    Ref<RectTransform> _content;

    ScrollAxis _axis;
    /// Where it last put the content, to tell when someone else has moved it.
    float _shownPosition = 0;
    std::optional<Glide> _glide;
    std::optional<int> _finger;
    /// Where a drag began, so that a flick moves on from there.
    int _grabbedItem = 0;

    DESCRIBE(ScrollView, (Layout), _orientation, _content, scrollable, elastic, snaps)
};

} // namespace Engine
