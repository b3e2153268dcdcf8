#pragma once

// Starting tweens:
//
//     Tweens::Scale(badge, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Shop::OnBadgeShown);
//     co_await Tweens::Sequence(this).Append(Tweens::Move(ball, spot, 1)).AppendInterval(0.5f);
//
// Every tween has a target, the object that it changes. It dies with that, and is found by it. Its getter and setter
// run only while the target is there, so they may use the target freely, and nothing that could go before it.
// Tweens move after routines and before animators, from the frame in which they were made, on active nodes or not.

#include "engine/base/Pooled.h"
#include "engine/scene/Node.h"
#include "engine/tween/Spline.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Wobble.h"
#include "engine/tween/timeline/ValueTimeline.h"

namespace Engine::Tweens {

namespace Detail {

/// Hands a new timeline to the player.
Tween Play(Owned<Timeline> timeline);

template <class Read, class Show>
Tween Start(Owner target, float seconds, int legs, Read read, Show show) {
    return Play(
        MakePooled<ValueTimeline<Read, Show>>(std::move(target), seconds, legs, std::move(read), std::move(show)));
}

template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1)
        return to;
    if constexpr (std::is_same_v<T, Quat>)
        return glm::slerp(from, to, progress);
    else if constexpr (std::is_integral_v<T>)
        return from + static_cast<T>(std::llround(static_cast<double>(to - from) * progress));
    else
        return Math::LerpUnclamped(from, to, progress);
}

} // namespace Detail

// Any number, vector, colour or rotation

/// From what `get()` gives when it starts.
template <std::invocable Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(Owner target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return Detail::Start(
        std::move(target), seconds, 1, [get = std::move(get)]() mutable { return T{get()}; },
        [set = std::move(set), to](const T& from, int, float progress) mutable {
            set(Detail::Blend(from, to, progress));
        });
}

/// `field` is a member of the target: `To(this, _speed, 1, 0.25f)`.
template <class T>
Tween To(Owner target, T& field, std::type_identity_t<T> to, float seconds) {
    return To(std::move(target), [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

template <class T, class Set>
Tween Between(Owner target, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return To(std::move(target), [from] { return from; }, std::move(set), to, seconds);
}

/// Swings a vector away from its value and back.
template <std::invocable Get, class Set>
Tween Swing(Owner target, Get get, Set set, Wobble wobble) {
    const float seconds = wobble.GetSeconds();
    const int legs = wobble.GetLegCount();
    return Detail::Start(
        std::move(target), seconds, legs, std::move(get),
        [set = std::move(set), wobble = std::move(wobble)](Vec3 rest, int leg, float progress) mutable {
            set(rest + wobble.GetOffset(leg, progress));
        });
}

Engine::Sequence Sequence(Owner target);

// Nodes

Tween Move(const Ref<Node>& node, Vec3 to, float seconds);
Tween MoveLocal(const Ref<Node>& node, Vec3 to, float seconds);
/// The height in the world alone.
Tween MoveY(const Ref<Node>& node, float to, float seconds);
/// The path includes the start. For a speed, pass `path.GetLength() / speed` and `Ease::Linear`.
Tween MoveAlong(const Ref<Node>& node, Spline path, float seconds);
/// With a `lookAhead`, a share of the path, the node faces the point that far in front of it.
Tween MoveAlongLocal(const Ref<Node>& node, Spline path, float seconds, float lookAhead = 0);

/// The short way.
Tween Rotate(const Ref<Node>& node, Quat to, float seconds);
Tween RotateLocal(const Ref<Node>& node, Quat to, float seconds);

Tween Scale(const Ref<Node>& node, Vec3 to, float seconds);
Tween Scale(const Ref<Node>& node, float to, float seconds);

// These end on the local pose that they began from, so complete the node's tweens first. See `Wobble`.
Tween PunchPosition(const Ref<Node>& node, Vec3 offset, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(const Ref<Node>& node, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(const Ref<Node>& node, Vec3 growth, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(const Ref<Node>& node, Vec3 strength, float seconds, ShakeStyle style = {});
Tween ShakeRotation(const Ref<Node>& node, Vec3 degrees, float seconds, ShakeStyle style = {});
Tween ShakeScale(const Ref<Node>& node, Vec3 strength, float seconds, ShakeStyle style = {});

// All the tweens and sequences of a target or an id. The parts of a sequence are not found on their own.

bool IsTweening(const Owner& target);
void Complete(const Owner& target);
void Kill(const Owner& target);
void CompleteById(std::string_view id);
void KillById(std::string_view id);

} // namespace Engine::Tweens
