/*
 * Keeps a list of ageing joints behind the node and draws them as a ribbon. Each effects step ages
 * the joints, drops the spent ones and then extends the head; drawing only reads the result. The
 * newest joint follows the node until it is far enough from the one before, and then a new joint
 * takes over.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/passes/DrawQueue.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

namespace Engine {

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    FrameLoop::On(Phase::Effects).Subscribe(this, &TrailRenderer::Step);
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    FrameLoop::On(Phase::Effects).Unsubscribe(this);
    Clear();
}

void TrailRenderer::Step() {
    for (Joint& joint : _joints)
        joint.age += Time::GetDeltaTime();
    // One joint that has run out stays, for the tail to slide away from.
    const auto alive = std::ranges::find_if(_joints, [&](const Joint& joint) { return joint.age < time; });
    // A restart of emission clears the list, or the ribbon would bridge the gap. An empty list
    // also ends here, so `alive - 1` below always has a joint to point to.
    if (alive == _joints.end() || (emitting && !_wasEmitting))
        Clear();
    else if (alive != _joints.begin())
        _joints.erase(_joints.begin(), alive - 1);

    _wasEmitting = emitting;
    if (emitting)
        Extend(GetNode().GetPosition());
}

void TrailRenderer::Extend(Vec3 head) {
    const std::size_t count = _joints.size();
    if (count > 0 && _joints.back().position == head)
        return;
    // With spacing 0.15 and joints at 0 and 0.1, a head at 0.2 moves the last joint there. The
    // next head finds them 0.2 apart and adds a joint.
    if (count >= 2 && glm::distance(_joints[count - 1].position, _joints[count - 2].position) < spacing)
        _joints.back() = {head};
    else
        _joints.push_back({head});
}

void TrailRenderer::Submit(DrawQueue& queue) const {
    if (_joints.size() < 2)
        return;

    const float tailAge = std::min(_joints.front().age, time);
    const float scaledWidth = width * std::abs(GetNode().GetWorldScale().x);
    _points.clear();
    for (const Joint& joint : _joints) {
        const float along = Math::InverseLerp(0, tailAge, joint.age);
        _points.push_back({joint.position, scaledWidth * widthCurve.Evaluate(along), colors.Evaluate(along) * tint});
    }
    // The tail is drawn where the age would be exactly `time`: for ages 0.35 and 0.25 and a time
    // of 0.3, halfway between the first two joints. The joints themselves stay unchanged.
    _points[0].position =
        Math::Lerp(_joints[0].position, _joints[1].position, Math::InverseLerp(_joints[0].age, _joints[1].age, time));
    AddRibbon(queue.ribbons, queue.GetView(), _points, *this);
}

} // namespace Engine
