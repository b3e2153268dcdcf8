/*
 * Turns drags, the wheel, glides and snapping into movement of a ScrollAxis, whose position
 * MoveContent writes to the content and announces. Update first takes over a position that was set
 * on the content from outside, then advances either the glide or the axis, and snaps once the axis
 * is at rest. Arrange gives the axis its lengths, so GetRange brings the layout up to date before
 * it answers. A movement that takes over from a glide completes the glide's task.
 */
#include "engine/ui/scroll/ScrollView.h"

#include "engine/runtime/Time.h"

namespace Engine {
namespace {

constexpr float UnitsPerNotch = 220;
/// A touch on content that moves faster than this is meant to stop it, not to press what happens to be passing.
constexpr float CatchSpeed = 300;
/// For what rounding does to a position on its way through the content's node.
constexpr float Tolerance = 0.01f;
constexpr float SnapSeconds = 0.3f;
/// A finger let go counts as going on for this long.
constexpr float FlickSeconds = 0.2f;
/// Units a second: a release faster than this was meant to leave the item it started on.
constexpr float FlickSpeed = 400;
/// Closer than this to its item, it is there.
constexpr float SnapDistance = 1;

} // namespace

// Position

float ScrollView::ToDistance(Vec2 movement) const {
    // The position grows as the content moves up or to the left, and y grows upwards, so only x
    // changes its sign.
    return _orientation == Orientation::Vertical ? movement.y : -movement.x;
}

float ScrollView::GetViewportLength() const {
    return Along(GetRectTransform().GetSize(), _orientation);
}

float ScrollView::GetRange() {
    GetRectTransform().UpdateLayout();
    return _axis.GetRange();
}

float ScrollView::GetPosition() const {
    return ToDistance(_content->GetAnchoredPosition());
}

void ScrollView::SetPosition(float position) {
    StopMovement();
    // JumpTo clamps to the range, which has to be that of the present layout.
    GetRectTransform().UpdateLayout();
    _axis.JumpTo(position);
    MoveContent();
}

float ScrollView::GetNormalizedPosition() {
    const float travelled = Math::InverseLerp(0, GetRange(), GetPosition());
    return _orientation == Orientation::Vertical ? 1 - travelled : travelled;
}

void ScrollView::SetNormalizedPosition(float fraction) {
    SetPosition(GetRange() * (_orientation == Orientation::Vertical ? 1 - fraction : fraction));
}

float ScrollView::FindPositionOf(RectTransform& item, float alignment) {
    // An alignment of 0 gives the point {0, 1}, the top left, since y grows upwards.
    const Vec2 point{alignment, 1 - alignment};
    const Vec2 movement =
        PointIn(GetRectTransform().GetRect(), point) - PointIn(item.GetRectIn(GetRectTransform()), point);
    return std::clamp(GetPosition() + ToDistance(movement), 0.0f, GetRange());
}

void ScrollView::ScrollIntoView(RectTransform& item) {
    // Between these two positions the item is wholly in sight. One of 100 that starts at 500 in a
    // view of 300 gives 300 and 500: a position of 0 moves to 300, and 400 stays. An item longer
    // than the view swaps the two, hence minmax.
    const auto [nearest, furthest] = std::minmax({FindPositionOf(item, 0), FindPositionOf(item, 1)});
    SetPosition(std::clamp(GetPosition(), nearest, furthest));
}

void ScrollView::FollowContent() {
    if (std::abs(GetPosition() - _shownPosition) > Tolerance)
        SetPosition(GetPosition());
}

void ScrollView::MoveContent() {
    const float position = _axis.GetPosition();
    _content->SetAnchoredPosition(_orientation == Orientation::Vertical ? Vec2{0, position} : Vec2{-position, 0});
    // The new position is stored before the event is raised, so a handler that scrolls again
    // compares with the right one.
    if (std::exchange(_shownPosition, position) != position)
        OnScrolled.Raise(position);
}

// Movement

Task<> ScrollView::ScrollTo(float position, float seconds, Ease ease) {
    const TaskSource<> done;
    StopMovement();
    if (seconds > 0 && IsActiveAndEnabled()) {
        // Must come before the glide is set, because it may call SetPosition, which ends whatever
        // glide there is.
        FollowContent();
        _glide = {GetPosition(), std::clamp(position, 0.0f, GetRange()), seconds, ease, 0, done};
    } else {
        SetPosition(position);
        done.Complete();
    }
    return done.GetTask();
}

void ScrollView::StopMovement() {
    _axis.Stop();
    EndGlide();
}

void ScrollView::StepGlide(float seconds) {
    _glide->elapsed += seconds;
    const float progress = _glide->elapsed / _glide->seconds;
    // Unclamped, so an ease may run past its target, though JumpTo still keeps it within the
    // range.
    _axis.JumpTo(Math::LerpUnclamped(_glide->from, _glide->to, Evaluate(_glide->ease, progress)));
    MoveContent();
    // A handler of OnScrolled may have ended the glide or put another in its place, so it is
    // checked again.
    if (_glide && _glide->elapsed >= _glide->seconds)
        EndGlide();
}

void ScrollView::EndGlide() {
    // The glide is taken out before its task completes, so one that starts in response is not
    // wiped out.
    if (const std::optional<Glide> ended = std::exchange(_glide, std::nullopt))
        ended->done.Complete();
}

// Items

int ScrollView::GetItemCount() {
    return static_cast<int>(_content->GetChildren().size());
}

float ScrollView::GetItemPosition(int index) {
    const std::span<RectTransform* const> items = _content->GetChildren();
    if (items.empty())
        return 0;
    const Rect whole = _content->GetRect();
    const auto startOf = [&](RectTransform& item) {
        const Rect rect = item.GetRectIn(*_content);
        return _orientation == Orientation::Vertical ? whole.max.y - rect.max.y : rect.min.x - whole.min.x;
    };
    RectTransform& item = *items[static_cast<std::size_t>(std::clamp(index, 0, GetItemCount() - 1))];
    // Measured from the first item, so any room before it does not count. Items of 100 without
    // gaps lie at 0, 100 and 200, but with a range of 150 the last is at 150.
    return std::clamp(startOf(item) - startOf(*items.front()), 0.0f, GetRange());
}

int ScrollView::FindItemNear(float position) {
    int nearest = 0;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (int index = 0, count = GetItemCount(); index < count; ++index) {
        const float distance = std::abs(GetItemPosition(index) - position);
        if (distance < nearestDistance)
            std::tie(nearest, nearestDistance) = std::pair{index, distance};
    }
    return nearest;
}

int ScrollView::FindNextItem(int index, int direction) {
    // At the far end several items can share a position, since none can go further than the range.
    const float here = GetItemPosition(index);
    // With positions of 0, 100, 200, 250 and 250, going forward from item 3 finds nothing further
    // and returns 3, while going back from item 4 passes over 3 and returns 2.
    for (int next = index + direction; next >= 0 && next < GetItemCount(); next += direction) {
        if (std::abs(GetItemPosition(next) - here) > SnapDistance)
            return next;
    }
    return index;
}

Task<> ScrollView::ScrollToItem(int index, float seconds, Ease ease) {
    return ScrollTo(GetItemPosition(index), seconds, ease);
}

void ScrollView::SnapFrom(float position, float velocity) {
    // From beyond an end it springs back by itself, and snaps once there.
    const bool isWithinRange = GetPosition() >= 0 && GetPosition() <= GetRange();
    if (!isWithinRange || GetItemCount() == 0)
        return;
    // With items 500 apart, a drag from item 0 let go at 50 with a speed of 600 aims at 170. That
    // is still nearest to item 0, but the speed is above FlickSpeed, so it goes on to item 1. At
    // 300 it would return to item 0.
    int item = FindItemNear(position);
    if (item == _grabbedItem && std::abs(velocity) > FlickSpeed)
        item = FindNextItem(item, velocity > 0 ? 1 : -1);
    // Without this check, Update would start a new glide each frame while the content rests at its
    // item.
    if (std::abs(GetItemPosition(item) - GetPosition()) > SnapDistance)
        ScrollToItem(item, SnapSeconds).Forget();
}

void ScrollView::Update() {
    FollowContent();
    // The axis is not stepped during a glide, which sets its position directly.
    if (_glide)
        return StepGlide(Time::GetUnscaledDeltaTime());
    _axis.Step(Time::GetUnscaledDeltaTime(), elastic);
    MoveContent();
    if (snaps && _axis.IsAtRest())
        SnapFrom(GetPosition(), 0);
}

void ScrollView::OnDisable() {
    Layout::OnDisable();
    _finger.reset();
    _axis.Release();
    // Jumping to its own position clears the speed and any overshoot, so the view does not resume
    // an old movement when enabled again.
    _axis.JumpTo(_axis.GetPosition());
    EndGlide();
}

// Layout

float ScrollView::MeasureWidth() {
    return _content->MeasureWidth();
}

float ScrollView::MeasureHeight(float width) {
    // Horizontal content may be wider than the view, so its height is measured at its own width.
    return _content->MeasureHeight(_orientation == Orientation::Vertical ? width : _content->MeasureWidth());
}

void ScrollView::Arrange(const Rect& rect) {
    Vec2 size = rect.GetSize();
    // The content is at least as long as the view. Content of 500 in a view of 300 has a range of
    // 200, and shorter content has none.
    if (_orientation == Orientation::Vertical)
        size.y = std::max(size.y, _content->MeasureHeight(size.x));
    else
        size.x = std::max(size.x, _content->MeasureWidth());
    _content->Place(AlignIn(rect, size, {0, 1}));
    _axis.SetLengths(Along(size, _orientation), Along(rect.GetSize(), _orientation));
}

// Touches

TouchResponse ScrollView::RespondToTouch(Vec2 point, const Rect& rect) const {
    return rect.Contains(point) ? TouchResponse::Catch : TouchResponse::Ignore;
}

bool ScrollView::InterceptPress(const PointerEvent&) {
    if (!scrollable)
        return false;
    // Read before StopMovement clears it. A glide leaves the axis without speed, so a touch ends
    // the glide but is not intercepted.
    const bool wasFlying = std::abs(_axis.GetVelocity()) > CatchSpeed;
    StopMovement();
    OnTouched.Raise();
    return wasFlying;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    // Judged by the whole way since the press, not by the last step.
    return scrollable && GetMainAxis(event.position - event.pressPosition) == _orientation;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!scrollable)
        return;
    StopMovement();
    // The last finger to begin a drag takes over; OnDrag and OnEndDrag ignore the others.
    _finger = event.fingerId;
    _axis.Grab();
    if (snaps)
        _grabbedItem = FindItemNear(GetPosition());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.fingerId)
        return;
    RectTransform& view = GetRectTransform();
    // Converting two points and subtracting them turns the screen movement into the view's own
    // units. Only the axis moves here, and the content follows in Update.
    _axis.Drag(ToDistance(view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta)),
               elastic);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.fingerId)
        return;
    _finger.reset();
    _axis.Release();
    // The speed is the one that the axis measured while it was held. Beyond an end SnapFrom does
    // nothing, and the spring takes over.
    if (snaps)
        SnapFrom(GetPosition() + GetVelocity() * FlickSeconds, GetVelocity());
}

bool ScrollView::OnWheel(float notches) {
    // The wheel belongs to a page, where there is one, rather than to a strip on it.
    const Ref<Node> parent = GetNode().GetParent();
    const bool isStripOnPage = _orientation == Orientation::Horizontal && parent->GetComponentInParent<ScrollView>();
    if (!scrollable || isStripOnPage || GetRange() == 0)
        return false;
    // Only the glide ends. The speed of the axis is kept, so that notches in quick succession add
    // up in Nudge.
    EndGlide();
    OnTouched.Raise();
    _axis.Nudge(-notches * UnitsPerNotch);
    return true;
}

} // namespace Engine
