#pragma once

#include "engine/async/Task.h"
#include "engine/tween/timeline/Timeline.h"

namespace Engine {

/// A handle to a change over time, made by one of the functions in Tweens.h. It plays whether or not the handle is
/// kept, and dies when it has completed, is killed, or loses its target. A dead or empty handle does nothing.
///
/// `Self` is what the settings return, so that they chain on a `Tween` and on a `Sequence` alike.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Ref<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// `Ease::OutQuad` unless set. A sequence has no ease of its own.
    Self SetEase(Ease ease, float overshoot = DefaultOvershoot) const {
        Set(&Timeline::overshoot, overshoot);
        return Set(&Timeline::ease, ease);
    }
    /// The value to start from is read after the delay.
    Self SetDelay(float seconds) const { return Set(&Timeline::delay, std::max(seconds, 0.0f)); }
    /// A count or `LoopForever`. There and back are two loops.
    Self SetLoops(int count, Loop style = Loop::Restart) const {
        Set(&Timeline::loopStyle, style);
        return Set(&Timeline::loops, count < 0 ? LoopForever : std::max(count, 1));
    }
    Self SetUnscaled(bool isUnscaled = true) const { return Set(&Timeline::isUnscaled, isUnscaled); }
    Self SetId(std::string id) const { return Set(&Timeline::id, std::move(id)); }
    /// Keeps it alive after it has completed, to be restarted.
    Self SetKept() const { return Set(&Timeline::isKept, true); }

    // Each adds a callback, as in `OnComplete(this, &Popup::Close)` or `OnComplete(this, [this] { ... })`.

    /// After the delay, also when restarted.
    Self OnStart(auto&&... callback) const { return Listen(&Timeline::OnStart, Callback<>(callback...)); }
    Self OnUpdate(auto&&... callback) const { return Listen(&Timeline::OnUpdate, Callback<>(callback...)); }
    /// At the end of every loop.
    Self OnLoop(auto&&... callback) const { return Listen(&Timeline::OnLoop, Callback<>(callback...)); }
    Self OnComplete(auto&&... callback) const { return Listen(&Timeline::OnComplete, Callback<>(callback...)); }
    /// However it dies: after `OnComplete` too.
    Self OnKill(auto&&... callback) const { return Listen(&Timeline::OnKill, Callback<>(callback...)); }

    bool IsAlive() const { return _timeline && !_timeline->IsKilled() && _timeline->target.IsAlive(); }
    bool IsPlaying() const { return IsAlive() && _timeline->IsPlaying(); }

    /// Jumps to the end, with every callback on the way. One that loops for ever has no end, and plays on.
    void Complete() const {
        if (_timeline)
            _timeline->Complete();
    }
    /// Stops it where it is.
    void Kill() const {
        if (_timeline)
            _timeline->Kill();
    }
    void Restart() const {
        if (_timeline)
            _timeline->Rewind();
    }

    // Awaiting it waits until it has completed or died.
    bool await_ready() const { return !IsPlaying(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> suspended) const {
        _timeline->waiters.Add(Waker{suspended});
    }
    void await_resume() const {}

    const Ref<Timeline>& GetTimeline() const { return _timeline; }

private:
    template <class T>
    Self Set(T Timeline::* field, T value) const {
        if (_timeline)
            (*_timeline).*field = std::move(value);
        return Self{_timeline};
    }

    Self Listen(Event<> Timeline::* event, Callback<> callback) const {
        if (_timeline)
            ((*_timeline).*event).Subscribe(std::move(callback));
        return Self{_timeline};
    }

    Ref<Timeline> _timeline;
};

/// A handle to any tween or sequence.
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;
};

/// Tweens one after another and side by side. It takes them over: give each its delay and loops before adding it, and
/// from then on complete or kill the sequence, not its parts. A part that loses its target is skipped.
class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    /// Starts when everything so far has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(auto&&... callback) const { return AppendCall(Callback<>(callback...)); }

    operator Tween() const { return Tween{GetTimeline()}; }

private:
    Sequence AppendCall(Callback<> callback) const;
};

/// The wait for a tween as a task, to give it a token or to combine it with others.
Task<> ToTask(Tween tween);

} // namespace Engine
