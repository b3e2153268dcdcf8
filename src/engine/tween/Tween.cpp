/*
 * Turns tweens into parts of a sequence: the player gives up its ownership of a tween's timeline,
 * and the sequence's own timeline takes it. A sequence that is no longer alive takes nothing, so
 * the tween stays with the player.
 */
#include "engine/tween/Tween.h"

#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/timeline/SequenceTimeline.h"
#include "engine/tween/timeline/TweenPlayer.h"

namespace Engine {

Sequence Sequence::Append(const Tween& tween) const {
    if (IsAlive())
        GetTimeline().As<SequenceTimeline>()->Append(System<TweenPlayer>().Release(tween.GetTimeline()));
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (IsAlive())
        GetTimeline().As<SequenceTimeline>()->Join(System<TweenPlayer>().Release(tween.GetTimeline()));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (IsAlive())
        GetTimeline().As<SequenceTimeline>()->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCall(Callback<> callback) const {
    // The callback rides on an empty sequence of no length, which completes as soon as its turn
    // comes.
    return IsAlive() ? Append(Tweens::Sequence(GetTimeline()->target).OnComplete(std::move(callback))) : *this;
}

Task<> ToTask(Tween tween) {
    co_await tween;
}

} // namespace Engine
