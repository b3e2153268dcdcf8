/*
 * Plays a timed burst of flights, each a start time and a scatter offset. Play fills the list in
 * order of start, Update counts arrivals from its front, and Draw shows those from the first that
 * has not arrived. Positions are worked out from the clock at each draw, not stored.
 */
#include "engine/ui/effects/UiFlow.h"

#include "engine/base/Random.h"
#include "engine/render/draw2d/DrawList2D.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// As fractions of a flight.
constexpr float GrowUntil = 0.2f;
// Beyond PullFrom, so the outward drift and the pull overlap and the path bends without a halt.
constexpr float ScatterUntil = 0.5f;
constexpr float PullFrom = 0.3f;
constexpr float TrailLength = 0.1f;

constexpr float TrailWidth = 0.45f;
constexpr float SizeOnArrival = 0.7f;

} // namespace

void UiFlow::Play() {
    _flights.clear();
    for (int i = 0; i < count; ++i) {
        // With 12 flights over 0.4 s, the last sets off at 0.4 * 11 / 12, about 0.37 s.
        const float startTime = duration * static_cast<float>(i) / static_cast<float>(count);
        _flights.push_back({startTime, Random::Effects().InsideUnitCircle() * spread});
    }
    _arrived = 0;
    _time = 0;
    _isPlaying = true;
    OnStart.Raise();
}

void UiFlow::Stop() {
    _flights.clear();
    _arrived = 0;
    // The flag is cleared before the event is raised, so a second Stop raises nothing.
    if (std::exchange(_isPlaying, false))
        OnStop.Raise();
}

void UiFlow::OnEnable() {
    UiComponent::OnEnable();
    if (playOnEnable)
        Play();
}

void UiFlow::OnDisable() {
    UiComponent::OnDisable();
    Stop();
}

void UiFlow::Aim() {
    // Converted each frame, as the target or this node may move. Without a target the last
    // destination stands.
    if (target)
        _destination = GetRectTransform().ScreenToLocal(target->GetPosition());
}

void UiFlow::Update() {
    if (!_isPlaying)
        return;
    Aim();
    _time += Time::GetUnscaledDeltaTime();
    // One long frame can land several flights. Both flags are taken before any event is raised,
    // because a handler may call Stop or Play and change the list and the count.
    while (_arrived < _flights.size() && _time >= _flights[_arrived].startTime + lifetime) {
        const bool isFirst = _arrived == 0;
        const bool isLast = ++_arrived == _flights.size();
        if (isFirst)
            OnFirstParticleFinish.Raise();
        OnParticleFinish.Raise();
        if (isLast)
            OnLastParticleFinish.Raise();
    }
    // Also true at once when count is 0, so an empty burst still ends with OnStop.
    if (_arrived == _flights.size())
        Stop();
}

Vec2 UiFlow::GetPosition(const Flight& flight, float progress) const {
    const Vec2 scattered = flight.scatter * Evaluate(Ease::OutCubic, progress / ScatterUntil);
    // At progress 0.65 the pull is halfway through its span, and the cubic ease gives 0.125, an
    // eighth of the way to the target.
    return Math::Lerp(scattered, _destination, Evaluate(Ease::InCubic, Math::InverseLerp(PullFrom, 1, progress)));
}

void UiFlow::Draw(DrawList2D& list, const Rect&) {
    if (!sprite)
        return;
    for (const Flight& flight : std::span{_flights}.subspan(_arrived)) {
        const float progress = (_time - flight.startTime) / lifetime;
        // Start times rise along the list, so none of the later flights has set off either.
        if (progress <= 0)
            return;
        if (trailColor.a > 0)
            DrawTrail(list, flight, progress);
        const float scale = Evaluate(Ease::OutBack, progress / GrowUntil) *
                            Math::Lerp(1.0f, SizeOnArrival, Evaluate(Ease::InCubic, progress));
        const Vec2 center = GetPosition(flight, progress);
        const float half = particleSize * scale / 2;
        list.AddSprite(*sprite, sprite->FitInside({center - half, center + half}));
    }
}

void UiFlow::DrawTrail(DrawList2D& list, const Flight& flight, float progress) const {
    const Vec2 head = GetPosition(flight, progress);
    const Vec2 tail = GetPosition(flight, progress - TrailLength);
    // At right angles to the line from tail to head, and half the trail's width long: 84 * 0.45 /
    // 2 is 18.9 units to each side.
    const Vec2 side = Math::Normalized(Vec2{tail.y - head.y, head.x - tail.x}) * particleSize * TrailWidth / 2.0f;
    const MeshVertex2D corners[]{
        {head + side, {}, trailColor}, {head - side, {}, trailColor}, {tail, {}, trailColor.WithAlpha(0)}};
    constexpr std::uint16_t Triangle[]{0, 1, 2};
    list.AddMesh(corners, Triangle);
}

} // namespace Engine
