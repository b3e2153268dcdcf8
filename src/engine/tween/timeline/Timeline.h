#pragma once

#include "engine/async/Coroutine.h"
#include "engine/base/Event.h"
#include "engine/tween/Ease.h"

#include <string>

namespace Engine {

enum class Loop { Restart, Yoyo };
inline constexpr int LoopForever = -1;

/// What a `Tween` handle refers to: a delay, then some loops of whatever the derived class shows.
class Timeline : public Object {
public:
    const Owner target;
    std::string id;
    float delay = 0;
    int loops = 1;
    Loop loopStyle = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    bool isUnscaled = false;
    bool isKept = false;
    /// A sequence moves it, so the player no longer does.
    bool isNested = false;

    Event<> OnStart;
    Event<> OnUpdate;
    Event<> OnLoop;
    Event<> OnComplete;
    Event<> OnKill;
    WaitList waiters;

    explicit Timeline(Owner target) : target(std::move(target)) {}

    bool IsKilled() const { return _isKilled; }
    bool IsPlaying() const { return !_isKilled && !_isComplete; }
    /// With the delay and all loops; infinite if it loops for ever.
    double GetTotalSeconds() const;

    void Advance(double seconds) { PlayTo(_time + seconds); }
    /// Goes forward to that time, raising every event on the way.
    void PlayTo(double time);
    /// Shows that time and raises nothing.
    void Pose(double time);
    /// Shows the start, from where it will play again.
    void Rewind();
    void Complete();
    void Kill();

protected:
    virtual double GetLoopSeconds() const = 0;
    /// Once, when it first gets past its delay.
    virtual void Begin() {}
    virtual void PoseLoop(double time) = 0;
    virtual void PlayLoop(double time) { PoseLoop(time); }
    virtual void RewindLoop() { PoseLoop(0); }
    virtual void KillParts() {}

    /// Any callback may kill, complete or restart the timeline that called it. The pass that was under way then has
    /// nothing more to do.
    bool IsOvertaken(unsigned pass) const { return pass != _pass || !target.IsAlive(); }
    unsigned GetPass() const { return _pass; }

private:
    bool IsBackwards(std::int64_t loop) const { return loopStyle == Loop::Yoyo && loop % 2 == 1; }
    void PlayLoops(double elapsed, unsigned pass);
    void Finish(unsigned pass);

    double _time = 0;
    std::int64_t _loop = 0;
    unsigned _pass = 0;
    bool _hasBegun = false;
    bool _hasStarted = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

} // namespace Engine
