/*
 * Once per layout phase, projects the target's world position to the screen and records whether it
 * is in sight. Painting and touch both read that flag.
 */
#include "engine/ui/effects/WorldFollower.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void WorldFollower::OnEnable() {
    UiComponent::OnEnable();
    FrameLoop::On(Phase::Layout).Subscribe(this, &WorldFollower::Follow);
}

void WorldFollower::OnDisable() {
    UiComponent::OnDisable();
    FrameLoop::On(Phase::Layout).Unsubscribe(this);
}

void WorldFollower::Follow() {
    const Ref<Camera> viewer = camera ? Ref<Camera>{camera} : Camera::GetMain();
    // A missing camera or target gives a depth of 0, which counts as out of sight just as a point
    // behind the camera does.
    const Vec3 point = viewer && target ? viewer->WorldToScreenPoint(target->GetPosition() + offset) : Vec3{0};
    _isInSight = point.z > 0;
    if (_isInSight)
        MoveTo(point);
}

void WorldFollower::MoveTo(Vec2 pixel) {
    GetRectTransform().SetScreenPosition(pixel);
}

void WorldFollower::Affect(PaintState& state, const Rect&) const {
    if (!_isInSight)
        state.tint.a = 0;
}

TouchResponse WorldFollower::RespondToTouch(Vec2, const Rect&) const {
    // Clearing the alpha only hides the picture, so touches need their own answer here.
    return _isInSight ? TouchResponse::Ignore : TouchResponse::Exclude;
}

} // namespace Engine
