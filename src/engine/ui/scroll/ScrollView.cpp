#include "engine/ui/scroll/ScrollView.h"

#include "engine/runtime/Time.h"

namespace Engine {
namespace {

constexpr float UnitsPerNotch = 220;
/// A touch on content that moves faster than this is meant to stop it, not to press what happens to be passing.
constexpr float CatchSpeed = 300;
/// For what rounding does to a position on its way through the content's node.
constexpr float Tolerance = 0.01f;

} // namespace

// Position

float ScrollView::ToDistance(Vec2 movement) const {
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
    const Vec2 point{alignment, 1 - alignment};
    const Vec2 movement =
        PointIn(GetRectTransform().GetRect(), point) - PointIn(item.GetRectIn(GetRectTransform()), point);
    return std::clamp(GetPosition() + ToDistance(movement), 0.0f, GetRange());
}

void ScrollView::ScrollIntoView(RectTransform& item) {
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
    if (std::exchange(_shownPosition, position) != position)
        OnScrolled.Raise(position);
}

// Movement

Task<> ScrollView::ScrollTo(float position, float seconds, Ease ease) {
    const TaskSource<> done;
    StopMovement();
    if (seconds > 0 && IsActiveAndEnabled()) {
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
    _axis.JumpTo(Math::LerpUnclamped(_glide->from, _glide->to, Evaluate(_glide->ease, progress)));
    MoveContent();
    if (_glide && _glide->elapsed >= _glide->seconds)
        EndGlide();
}

void ScrollView::EndGlide() {
    if (const std::optional<Glide> ended = std::exchange(_glide, std::nullopt))
        ended->done.Complete();
}

void ScrollView::Update() {
    FollowContent();
    if (_glide)
        return StepGlide(Time::GetUnscaledDeltaTime());
    _axis.Step(Time::GetUnscaledDeltaTime(), elastic);
    MoveContent();
}

void ScrollView::OnDisable() {
    Layout::OnDisable();
    _finger.reset();
    _axis.Release();
    _axis.JumpTo(_axis.GetPosition());
    EndGlide();
}

// Layout

float ScrollView::MeasureWidth() {
    return _content->MeasureWidth();
}

float ScrollView::MeasureHeight(float width) {
    return _content->MeasureHeight(_orientation == Orientation::Vertical ? width : _content->MeasureWidth());
}

void ScrollView::Arrange(const Rect& rect) {
    Vec2 size = rect.GetSize();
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
    const bool wasFlying = std::abs(_axis.GetVelocity()) > CatchSpeed;
    StopMovement();
    OnTouched.Raise();
    return wasFlying;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    return scrollable && GetMainAxis(event.position - event.pressPosition) == _orientation;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!scrollable)
        return;
    StopMovement();
    _finger = event.fingerId;
    _axis.Grab();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.fingerId)
        return;
    RectTransform& view = GetRectTransform();
    _axis.Drag(ToDistance(view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta)),
               elastic);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.fingerId)
        return;
    _finger.reset();
    _axis.Release();
}

bool ScrollView::OnWheel(float notches) {
    // The wheel belongs to a page, where there is one, rather than to a strip on it.
    const Ref<Node> parent = GetNode().GetParent();
    const bool isStripOnPage = _orientation == Orientation::Horizontal && parent->GetComponentInParent<ScrollView>();
    if (!scrollable || isStripOnPage || GetRange() == 0)
        return false;
    EndGlide();
    OnTouched.Raise();
    _axis.Nudge(-notches * UnitsPerNotch);
    return true;
}

} // namespace Engine
