#pragma once

#include "match/time/TimeScaleData.h"

#include <deque>

namespace Game {

/// Sets the pace of game time, and keeps the physics step in proportion. It is made on first use and goes with its
/// scene, which puts time back to normal.
class TimeScaleManager final : public Component {
public:
    static TimeScaleManager& Instance();

    void Play(const TimeScaleData& data, TimeScaleInfo info = {});
    /// Stops time. Whatever slow motion is running waits, and carries on afterwards.
    void SetPaused(bool isPaused);
    /// Completes every request, ends a pause and returns to full speed.
    void Restore();

    void Update() override;
    void OnDestroy() override;

private:
    struct Request {
        TimeScaleData data;
        TimeScaleInfo info;
        float elapsed = 0;
        /// The scale that the current stretch, in or out, began at.
        std::optional<float> from;
        bool hasEntered = false;
        bool isOver = false;
    };

    void Advance(Request& request, float seconds);
    /// True once it has arrived.
    bool Blend(Request& request, float to, float elapsed, float duration, Ease ease);
    void SetScale(float scale);

    /// A callback may add one while another is being advanced, so they must not move.
    std::deque<Request> _requests;
    float _scale = Time::GetTimeScale();
    bool _isPaused = false;
};

} // namespace Game
