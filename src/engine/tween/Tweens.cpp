/*
 * Starts timelines by giving them to the `TweenPlayer`, and finds them again by walking through
 * those it still owns.
 */
#include "engine/tween/Tweens.h"

#include "engine/runtime/Runtime.h"
#include "engine/tween/timeline/SequenceTimeline.h"
#include "engine/tween/timeline/TweenPlayer.h"

namespace Engine::Tweens {
namespace {

// `Wanted` is a type of its own so that a string id can be compared with a view, without a copy.
template <class Field, class Wanted>
void ForEachWith(Field Timeline::* field, const Wanted& wanted, void (Timeline::*action)()) {
    System<TweenPlayer>().ForEach([&](Timeline& timeline) {
        if (timeline.*field == wanted)
            (timeline.*action)();
    });
}

} // namespace

Tween Detail::Play(Owned<Timeline> timeline) {
    return Tween{System<TweenPlayer>().Add(std::move(timeline))};
}

Engine::Sequence Sequence(Owner target) {
    return Engine::Sequence{System<TweenPlayer>().Add(MakePooled<SequenceTimeline>(std::move(target)))};
}

bool IsTweening(const Owner& target) {
    bool isTweening = false;
    // A kept timeline stays in the player after it has completed, so being found is not enough: it
    // must also be playing.
    System<TweenPlayer>().ForEach(
        [&](const Timeline& timeline) { isTweening |= timeline.target == target && timeline.IsPlaying(); });
    return isTweening;
}

void Complete(const Owner& target) {
    ForEachWith(&Timeline::target, target, &Timeline::Complete);
}

void Kill(const Owner& target) {
    ForEachWith(&Timeline::target, target, &Timeline::Kill);
}

void CompleteById(std::string_view id) {
    // Timelines have an empty id unless one is set, so an empty `id` would match all of those.
    if (!id.empty())
        ForEachWith(&Timeline::id, id, &Timeline::Complete);
}

void KillById(std::string_view id) {
    if (!id.empty())
        ForEachWith(&Timeline::id, id, &Timeline::Kill);
}

} // namespace Engine::Tweens
