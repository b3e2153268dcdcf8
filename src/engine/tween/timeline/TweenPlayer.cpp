/*
 * Holds the running timelines and advances them in the tween phase of each frame. Slots are
 * emptied at any time but erased only at the end of `Update`, so the indices in `ForEach` stay
 * valid while callbacks add or release timelines.
 */
#include "engine/tween/timeline/TweenPlayer.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

namespace Engine {

Ref<Timeline> TweenPlayer::Add(Owned<Timeline> timeline) {
    return _timelines.emplace_back(std::move(timeline));
}

Owned<Timeline> TweenPlayer::Release(const Ref<Timeline>& timeline) {
    if (!timeline || timeline->IsKilled())
        return nullptr;
    // Searched from the newest, as a tween is usually handed over right after it was made.
    const auto slot = std::ranges::find(_timelines.rbegin(), _timelines.rend(), timeline.Get(), &Owned<Timeline>::Get);
    return slot == _timelines.rend() ? nullptr : std::move(*slot);
}

void TweenPlayer::OnMade() {
    FrameLoop::On(Phase::Tweens).Subscribe(this, &TweenPlayer::Update);
}

void TweenPlayer::Update() {
    ForEach([](Timeline& timeline) {
        timeline.Advance(timeline.isUnscaled ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime());
        // A timeline without its target no longer plays, so it is killed here to raise `OnKill`
        // and wake its waiters.
        if (!timeline.target.IsAlive())
            timeline.Kill();
    });
    std::erase_if(_timelines, [](const Owned<Timeline>& timeline) { return !timeline || timeline->IsKilled(); });
}

} // namespace Engine
