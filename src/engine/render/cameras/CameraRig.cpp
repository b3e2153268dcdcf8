/*
 * Once per camera phase, `Film` takes the jolts' offset, lets the foremost visible virtual camera
 * move, and writes the resulting shot to the rig's own node and camera. `SwitchTo` records where a
 * blend starts, and `GetBlendedShot` leads from there to the live camera's current shot. Blends
 * and jolts run on unscaled time, while the virtual camera moves on scaled time.
 */
#include "engine/render/cameras/CameraRig.h"

#include "engine/render/Roster.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

namespace Engine {

void CameraRig::OnEnable() {
    _camera = GetNode().GetOrAddComponent<Camera>();
    Roster<CameraRig>::Add(*this);
    FrameLoop::On(Phase::Cameras).Subscribe(this, &CameraRig::Film);
}

void CameraRig::OnDisable() {
    Roster<CameraRig>::Remove(*this);
    FrameLoop::On(Phase::Cameras).Unsubscribe(this);
    // With neither a live camera nor a shot left, the next `Film` after enabling cuts instead of
    // blending from a stale place.
    _live = nullptr;
    _shot.reset();
    _jolts.clear();
}

void CameraRig::Film() {
    const Vec3 jolt = AdvanceJolts();
    VirtualCamera* foremost =
        Roster<VirtualCamera>::FindForemost([&](const VirtualCamera& each) { return Sees(each.GetNode()); });
    if (foremost) {
        if (_live != foremost)
            SwitchTo(*foremost);
        const Vec2 pixels = _camera->GetPixelSize();
        const Lens lens{foremost->fieldOfView, _camera->fitAspect};
        foremost->Track(Time::GetDeltaTime(), lens.GetHalfExtent(pixels.x / pixels.y));
        _shot = GetBlendedShot();
    }

    // Without a visible virtual camera the last shot stays, and jolts still swing about it. They
    // are never stored in `_shot`, so they cannot add up.
    if (_shot) {
        GetNode().SetPosition(_shot->position + _shot->rotation * jolt);
        GetNode().SetRotation(_shot->rotation);
        _camera->fieldOfView = _shot->fieldOfView;
    }
}

void CameraRig::SwitchTo(VirtualCamera& camera) {
    _live = &camera;
    camera.Snap();
    // Starts from the latest shot, even halfway through another blend, so an interrupted blend
    // does not jump.
    _blendStart = _shot.value_or(Shot());
    _blendElapsed = 0;
    _blendTime = _shot ? camera.blendTime : 0;
}

Shot CameraRig::GetBlendedShot() {
    const Shot goal = _live->GetShot();
    _blendElapsed += Time::GetUnscaledDeltaTime();
    // This also keeps a blend time of 0 from reaching the division below.
    if (!IsBlending())
        return goal;

    const float t = Evaluate(_live->blendEase, _blendElapsed / _blendTime);
    return {glm::mix(_blendStart.position, goal.position, t), glm::slerp(_blendStart.rotation, goal.rotation, t),
            glm::mix(_blendStart.fieldOfView, goal.fieldOfView, t)};
}

Vec3 CameraRig::AdvanceJolts() {
    Vec3 offset;
    for (Jolt& jolt : _jolts) {
        offset += jolt.impulse.GetOffset(jolt.age);
        jolt.age += Time::GetUnscaledDeltaTime();
    }
    std::erase_if(_jolts, [](const Jolt& jolt) { return jolt.age >= jolt.impulse.duration; });
    return offset;
}

} // namespace Engine
